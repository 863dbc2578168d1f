#include "relaunch.h"

#include "dorvalet_globals.h"
#include "launch.h"
#include "load.h"
#include "placing.h"
#include "window_table.h"

#include <string.h>

// The instance that each entry's own start of its program gave, 0 when the entry started
// nothing; indexed like the window table.
static thread_local HINSTANCE startedInstance[MAX_WINDOWS];

// A program may open several windows at each start. A recorded window of a program that this
// restore has already started takes a window that one of those starts opened and no entry holds
// yet, before the program is started again: a start for every recorded window would open all the
// program's windows each time and leave more copies of it running with windows nobody sees, and a
// program that runs once only would refuse every start after the first. Windows that the program
// had before this restore are not taken here. WinExec's result is the started instance.
static HWND FindWindowOfEarlierStart(int index)
{
    const char* path = WindowTable[index].modulePath;
    HINSTANCE instances[MAX_WINDOWS];
    int count = 0;
    for (int i = 0; i < index; ++i)
        if (startedInstance[i] != 0 && strcmp(WindowTable[i].modulePath, path) == 0)
            instances[count++] = startedInstance[i];
    if (count == 0) return 0;
    return FindWindowOfInstances(path, instances, count);
}

// Each window found is stored in its entry before the next search, so that it is claimed and two
// recorded windows of one program get two different windows.
static void LaunchPendingPrograms(int16_t count)
{
    for (int i = 0; i < count && WindowTable[i].hwnd == HWND_PENDING; ++i) {
        WindowEntry* entry = &WindowTable[i];
        startedInstance[i] = 0;
        if (IsOwnProgram(entry->modulePath)) {
            entry->hwnd = Globals.hwndMain;
            continue;
        }
        HWND opened = FindWindowOfEarlierStart(i);
        if (opened == 0) {
            startedInstance[i] = LaunchProgram(entry, SW_HIDE);
            opened = FindWindowOfModule(entry->modulePath);
        }
        entry->hwnd = opened;
        ShowWindow(entry->hwnd, SW_HIDE);
    }
}

int RelaunchWindows(int16_t count)
{
    Globals.restoreRunning = 1;
    LaunchPendingPrograms(count);
    int placed = PlaceWindows(count);
    Globals.restoreRunning = 0;
    return placed;
}

int RestoreSession()
{
    int16_t count = LoadSession();
    return RelaunchWindows(count);
}
