// The placing: each window found is moved and shown as it was recorded.
#ifndef DORVALET_SESSION_PLACING_H
#define DORVALET_SESSION_PLACING_H

#include "window_table.h"

#include <windows.h>

// Moves and shows the window of one entry as it was recorded. A minimized window keeps its
// icon's place.
void PlaceWindow(const WindowEntry* entry);

// Places the first count entries of the window table in key order, so that the window that was
// on top at the save is shown last; an entry still pending is passed over. The number placed.
int PlaceWindows(int16_t count);

#endif
