// The placing, after every recorded program has been launched: each window found is moved and
// shown as it was recorded.
#ifndef DORVALET_SESSION_PLACING_H
#define DORVALET_SESSION_PLACING_H

#include <windows.h>

// Places the first count entries of the window table in key order, so that the window that was
// on top at the save is shown last; stops at an entry still pending. The number placed.
int PlaceWindows(int16_t count);

#endif
