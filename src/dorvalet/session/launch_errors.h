// What a failed WinExec means, in the words the launch error box shows.
#ifndef DORVALET_SESSION_LAUNCH_ERRORS_H
#define DORVALET_SESSION_LAUNCH_ERRORS_H

#include <windows.h>

// The text of a WinExec result below 32; a code without a text of its own is "(Unknown Error)".
const char* LaunchErrorText(UINT code);

#endif
