#include "relaunch.h"

#include "../shell/dorvalet_state.h"
#include "../shell/text.h"
#include "load.h"
#include "task_facts.h"
#include "window_table.h"

#include <stdio.h>
#include <string.h>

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

void StartTimer(HWND hwnd, WORD id, UINT milliseconds)
{
    if (SetTimer(hwnd, id, milliseconds, NULL) == 0) PostMessage(hwnd, WM_TIMER, id, 0);
}

static void RunRestoreTick(HWND hwnd)
{
    SetCursor(hcurWait);
    KillTimer(hwnd, ID_RESTORE_TIMER);
    GetModuleFileName(GetClassWord(hwnd, GCW_HMODULE), ownModulePath, sizeof(ownModulePath) - 1);
    RestoreSession();
    StartTimer(hwnd, ID_CURSOR_TIMER, (uint16_t)restoreDelayMs);
    restoreDone = 1;
}

static void RunCursorTick(HWND hwnd)
{
    KillTimer(hwnd, ID_CURSOR_TIMER);
    SetCursor(hcurArrow);
    cursorResetDone = 1;
}

LRESULT HandleTimer(HWND hwnd, WPARAM wParam)
{
    if (restoreDone == 0 && wParam == ID_RESTORE_TIMER) RunRestoreTick(hwnd);
    if (cursorResetDone == 0 && wParam == ID_CURSOR_TIMER) RunCursorTick(hwnd);
    return 0;
}

void RestoreSession()
{
    int16_t count = LoadSession();
    RelaunchWindows(count);
}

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
    // The C headers' NULL, which stdio.h brings back, is no 16-bit handle.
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
        if (strstr(entry->modulePath, "\\DORVALET.EXE") != NULL) {
            entry->hwnd = hwndMain;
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

// A maximized or minimized window with its normal rectangle gets it back, so that Restore puts it
// where it stood before; the icon itself takes the next free place along the bottom.
static void PlaceWithNormalRect(const WindowEntry* entry)
{
    WINDOWPLACEMENT placement;
    memset(&placement, 0, sizeof(placement));
    placement.length = sizeof(placement);
    placement.showCmd = (UINT)entry->showCmd;
    placement.ptMinPosition.x = placement.ptMinPosition.y = -1;
    placement.ptMaxPosition.x = placement.ptMaxPosition.y = -1;
    placement.rcNormalPosition = entry->normalRect;
    SetWindowPlacement(entry->hwnd, &placement);
}

// In key order, so that the window that was on top at the save is shown last. A minimized window
// keeps its icon's place.
static int PlaceWindows(int16_t count)
{
    int placed = 0;
    for (; placed < count && WindowTable[placed].hwnd != HWND_PENDING; ++placed) {
        const WindowEntry* entry = &WindowTable[placed];
        const RECT* r = &entry->rect;
        if (entry->hasNormalRect && entry->showCmd != SW_SHOWNORMAL) {
            PlaceWithNormalRect(entry);
            continue;
        }
        if (entry->showCmd != SW_SHOWMINNOACTIVE)
            MoveWindow(entry->hwnd, r->left, r->top, r->right - r->left, r->bottom - r->top, TRUE);
        ShowWindow(entry->hwnd, entry->showCmd);
    }
    return placed;
}

// One second per placed window. The timer counts 16 bits of milliseconds, so from 66 windows on
// the wait stays at its longest instead of wrapping round to a short one.
static int16_t ScaleDelay(int16_t delayMs, int placed)
{
    uint32_t product = (uint32_t)(uint16_t)delayMs * (uint32_t)placed;
    if (product > 0xFFFF) product = 0xFFFF;
    return (int16_t)(uint16_t)product;
}

void RelaunchWindows(int16_t count)
{
    restoreRunning = 1;
    LaunchPendingPrograms(count);
    int placed = PlaceWindows(count);
    restoreRunning = 0;
    restoreDelayMs = ScaleDelay(restoreDelayMs, placed);
}

static const char* LaunchErrorRow(UINT code)
{
    int ownRow =
        code == 0 || code == 2 || code == 3 || code == 5 || code == 6 || (code >= 10 && code <= 18);
    return launchErrorText[ownRow ? code : 1];
}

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
        snprintf(text, sizeof(text), "Error executing '%s': %s", path, LaunchErrorRow(result));
        MessageBox(hwndMain, text, "Dorvalet Error!", MB_ICONEXCLAMATION);
    }
    // Back to the program's own drive and directory, also after a failed launch.
    EnterProgramDirectory(ownModulePath);
    return started;
}

// A program is started from its own directory, the root when it lies there. A path without a
// backslash (only a hand-edited section has one) names no directory: the current one stays.
void EnterProgramDirectory(const char* path)
{
    char directory[PATH_SIZE];
    GetProgramDirectory(path, directory, sizeof(directory));
    if (directory[0] == '\0') return;
    DosSelectDisk(directory[0] - 'A');
    DosChangeDirectory(directory);
}
