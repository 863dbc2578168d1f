#include "launch_errors.h"

// Indexed by the result code of WinExec; the empty rows are never shown.
static const char* const launchErrorText[19] = {
    "Out of memory",
    "(Unknown Error)",
    "File not found",
    "Path not found",
    "",
    "Failure to dynamically link",
    "Library requires separate data segments per task",
    "",
    "",
    "",
    "Incorrect version of Windows",
    "Damaged or Invalid .EXE",
    "OS/2 .EXE",
    "DOS 4.0 .EXE",
    "Unknown .EXE type",
    "Cannot run Win 1.x-2.x .EXE in standard or 386 Enhanced mode",
    "Cannot run 2nd instance of this application",
    "Cannot link to non-shareable DLLs already in use",
    "Cannot run protected mode application in real mode",
};

const char* LaunchErrorText(UINT code)
{
    int ownRow =
        code == 0 || code == 2 || code == 3 || code == 5 || code == 6 || (code >= 10 && code <= 18);
    return launchErrorText[ownRow ? code : 1];
}
