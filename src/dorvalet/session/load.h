// Loading the session section back at start: the settings into their flags and the recorded
// windows into the window table, leaving out every program that Windows starts by itself from
// the load= and run= lines.
#ifndef DORVALET_SESSION_LOAD_H
#define DORVALET_SESSION_LOAD_H

#include <windows.h>

// The number of entries filled from entry 0 on, each marked HWND_PENDING.
int16_t LoadSession();

// The next number of the value under the cursor, kept to 16 bits; the cursor moves behind it.
int16_t NextNumber(char** cursor);

// 1 when name stands delimited in list (at its start or after "=", "," or a blank) and the file
// path lies directly in the Windows directory.
BOOL IsStartedBySystem(const char* name, const char* list, const char* path);

#endif
