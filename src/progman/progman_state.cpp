/*
 * Gives the shared state its storage: the thread_local variables exist once per task, while
 * groupWindows is a single array for them all.
 */
#include "progman_state.h"

thread_local HINSTANCE hinstProgman;
thread_local HWND hwndProgman;
thread_local HWND hwndActiveGroup;
thread_local HMENU hmenuWindow;
thread_local HICON hiconGroup;
thread_local HICON hiconProgram;
thread_local HFONT hfontIconTitle;

GROUPWINDOW groupWindows[MAX_GROUPS];
thread_local int groupCount;

thread_local BOOL autoArrange;
thread_local BOOL minimizeOnUse;
thread_local BOOL saveSettings;

thread_local char textBuffer[512];
