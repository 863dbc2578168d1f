// The start of one recorded program: with its command tail, from the directory it worked in (or
// its own), and back to Dorvalet's own directory afterwards.
#ifndef DORVALET_SESSION_LAUNCH_H
#define DORVALET_SESSION_LAUNCH_H

#include "window_table.h"

#include <windows.h>

// The instance started, 0 when the start failed (a box has then told the user why).
HINSTANCE LaunchProgram(const WindowEntry* entry, UINT cmdShow);

// A program is started from its own directory, the root when it lies there. A path without a
// backslash (only a hand-edited section has one) names no directory: the current one stays.
void EnterProgramDirectory(const char* path);

#endif
