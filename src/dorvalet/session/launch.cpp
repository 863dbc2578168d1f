#include "launch.h"

#include "dorvalet_globals.h"
#include "launch_errors.h"
#include "task_facts.h"

#include <stdio.h>

// A directory that is gone, or cannot be entered, gives way to the program's own.
static void EnterWorkingDirectory(const WindowEntry* entry)
{
    const char* directory = entry->directory;
    if (directory[0] >= 'A' && directory[0] <= 'Z' && directory[1] == ':') {
        DosSelectDisk(directory[0] - 'A');
        if (DosChangeDirectory(directory) == 0) return;
    }
    EnterProgramDirectory(entry->modulePath);
}

HINSTANCE LaunchProgram(const WindowEntry* entry, UINT cmdShow)
{
    const char* path = entry->modulePath;
    EnterWorkingDirectory(entry);
    char commandLine[PATH_SIZE + 1 + TAIL_SIZE];
    snprintf(commandLine, sizeof(commandLine), "%s%s%s", path, entry->commandTail[0] ? " " : "",
             entry->commandTail);
    UINT result = WinExec(commandLine, cmdShow);
    HINSTANCE started = result < 32 ? 0 : (HINSTANCE)result;
    if (result < 32) {
        char text[256];
        snprintf(text, sizeof(text), "Error executing '%s': %s", path, LaunchErrorText(result));
        MessageBox(Globals.hwndMain, text, "Dorvalet Error!", MB_ICONEXCLAMATION);
    }
    // Back to the program's own drive and directory, also after a failed launch.
    EnterProgramDirectory(Globals.ownModulePath);
    return started;
}

void EnterProgramDirectory(const char* path)
{
    char directory[PATH_SIZE];
    GetProgramDirectory(path, directory, sizeof(directory));
    if (directory[0] == '\0') return;
    DosSelectDisk(directory[0] - 'A');
    DosChangeDirectory(directory);
}
