#include "relaunch.h"

#include "dorvalet_globals.h"
#include "launch.h"
#include "launch_table.h"
#include "load.h"
#include "placing.h"
#include "window_table.h"

#include <string.h>

// How many starts may wait for their windows at once. A desktop of hundreds of records must not
// start hundreds of programs in the same instant: each is a process, a connection to the X
// server (which takes 256 clients in all) and its share of the processors, and programs that
// start together all come up later. 32 lets a large desktop start in a few rounds and keeps the
// windows of an ordinary one, a few dozen programs, all coming at once.
const int MAX_STARTING = 32;

// How long the restore waits for a start's windows before it shows the others without them.
const DWORD SHOW_WAIT_MS = 5000;

// How long after its start a window that comes later is still placed at its record, as a slow
// program (an office suite, an image editor) shows its window only after a long start.
const DWORD LATE_WAIT_MS = 60000;

// The entries that loading kept, the first entry not yet started, and whether the restored
// windows have been shown.
static thread_local int16_t restoreCount;
static thread_local int16_t nextToStart;
static thread_local WORD restoreShown;
// For each entry, the start whose windows it takes, -1 for none; indexed like the window table.
static thread_local int16_t entryLaunch[MAX_WINDOWS];

static BOOL IsWaitOver(int16_t launch, DWORD now, DWORD wait)
{
    const LAUNCH* started = GetLaunch(launch);
    return started == NULL || now - started->startedAt >= wait;
}

static BOOL IsStartWaited(int16_t launch)
{
    for (int i = 0; i < nextToStart; ++i)
        if (entryLaunch[i] == launch && WindowTable[i].hwnd == HWND_PENDING) return 1;
    return 0;
}

// The starts that an entry still waits on, within their wait to be shown.
static int CountStartsWaiting(DWORD now)
{
    int waiting = 0;
    for (int16_t launch = 0; GetLaunch(launch) != NULL; ++launch)
        if (!IsWaitOver(launch, now, SHOW_WAIT_MS) && IsStartWaited(launch)) ++waiting;
    return waiting;
}

// The start of an earlier entry whose window the same start opened at the save ("with="), -1
// when there is none: the program is then started for this entry.
static int16_t FindSameStart(int index)
{
    const WindowEntry* entry = &WindowTable[index];
    if (entry->sameStartKey < 0) return -1;
    for (int i = 0; i < index; ++i)
        if (WindowTable[i].keyNumber == entry->sameStartKey &&
            strcmp(WindowTable[i].modulePath, entry->modulePath) == 0)
            return entryLaunch[i];
    return -1;
}

// A recorded window of a program that this restore has already started takes a window that one
// of those starts opened and no entry holds yet, before the program is started again: a record
// made before the save told which windows came from one start, or a program that opened more
// windows than were recorded of that start. Only a start whose own entries have all taken their
// windows has one to spare. Windows that the program had before this restore are not taken here.
static HWND FindWindowOfEarlierStart(int index)
{
    for (int i = 0; i < index; ++i) {
        if (entryLaunch[i] < 0 || strcmp(WindowTable[i].modulePath, WindowTable[index].modulePath))
            continue;
        if (IsStartWaited(entryLaunch[i])) continue;
        HWND spare = FindWindowOfLaunch(entryLaunch[i], WindowTable[index].modulePath);
        if (spare != 0) return spare;
    }
    return 0;
}

static void TakeWindow(WindowEntry* entry, HWND hwnd)
{
    entry->hwnd = hwnd;
    // Hidden until the restore shows it, where its program would show it by itself.
    ShowWindow(hwnd, SW_HIDE);
    if (!restoreShown) return;
    PlaceWindow(entry);
}

// Starts the next entry's program, or gives the entry the window or the start it shares.
static void StartEntry(int index, DWORD now)
{
    WindowEntry* entry = &WindowTable[index];
    entryLaunch[index] = -1;
    if (IsOwnProgram(entry->modulePath)) {
        entry->hwnd = Globals.hwndMain;
        return;
    }
    int16_t shared = FindSameStart(index);
    if (shared >= 0) {
        entryLaunch[index] = shared;
        return;
    }
    HWND spare = FindWindowOfEarlierStart(index);
    if (spare != 0) {
        TakeWindow(entry, spare);
        return;
    }
    HINSTANCE started = LaunchProgram(entry, SW_HIDE);
    if (started != 0) {
        // A program of this system has made its windows by the time WinExec returns: the entry
        // takes its own before the next start could take it for another.
        entryLaunch[index] = AddLaunch(started, now);
        HWND came = FindWindowOfLaunch(entryLaunch[index], entry->modulePath);
        if (came != 0) TakeWindow(entry, came);
        return;
    }
    // Not started. A program that refused a second start may run with a window of its own,
    // which is placed as recorded.
    TakeWindow(entry, FindWindowOfModule(entry->modulePath));
}

// In key order, so that the program whose window was on top at the save starts last, each as
// long as fewer than MAX_STARTING starts wait for their windows.
static void StartPendingEntries(DWORD now)
{
    while (nextToStart < restoreCount && CountStartsWaiting(now) < MAX_STARTING) {
        int index = nextToStart++;
        StartEntry(index, now);
    }
}

// The windows recorded above a window that came late stand above it again, in their order.
static void RaiseWindowsAbove(int index)
{
    if (WindowTable[index].showCmd == SW_SHOWMINNOACTIVE) return;
    for (int i = index + 1; i < restoreCount; ++i) {
        const WindowEntry* above = &WindowTable[i];
        if (above->hwnd == HWND_PENDING || above->hwnd == 0) continue;
        if (above->showCmd != SW_SHOWMINNOACTIVE) BringWindowToTop(above->hwnd);
    }
}

// Each entry that waits for its start's window takes it when it has come; one whose start is
// a minute old gives up.
static void TakeWindowsThatCame(DWORD now)
{
    for (int i = 0; i < nextToStart; ++i) {
        WindowEntry* entry = &WindowTable[i];
        if (entry->hwnd != HWND_PENDING || entryLaunch[i] < 0) continue;
        HWND came = FindWindowOfLaunch(entryLaunch[i], entry->modulePath);
        if (came != 0) {
            TakeWindow(entry, came);
            if (restoreShown) RaiseWindowsAbove(i);
        } else if (IsWaitOver(entryLaunch[i], now, LATE_WAIT_MS)) {
            entry->hwnd = 0;
        }
    }
}

// Every entry started, and each has its window or its start's wait is over.
static BOOL IsReadyToShow(DWORD now)
{
    if (nextToStart < restoreCount) return 0;
    for (int i = 0; i < restoreCount; ++i)
        if (WindowTable[i].hwnd == HWND_PENDING && !IsWaitOver(entryLaunch[i], now, SHOW_WAIT_MS))
            return 0;
    return 1;
}

static BOOL IsAnyEntryWaiting()
{
    for (int i = 0; i < restoreCount; ++i)
        if (WindowTable[i].hwnd == HWND_PENDING) return 1;
    return 0;
}

void BeginRestore()
{
    Globals.restoreRunning = 1;
    ClearLaunches();
    restoreShown = 0;
    nextToStart = 0;
    restoreCount = LoadSession();
}

BOOL ContinueRestore(int* shown)
{
    *shown = -1;
    DWORD now = GetTickCount();
    // A start that gives its windows at once (a program of this system) frees its place for
    // the next start in the same step.
    int16_t started;
    do {
        started = nextToStart;
        StartPendingEntries(now);
        TakeWindowsThatCame(now);
    } while (nextToStart != started && nextToStart < restoreCount);
    if (!restoreShown && IsReadyToShow(now)) {
        *shown = PlaceWindows(restoreCount);
        restoreShown = 1;
    }
    if (!restoreShown || IsAnyEntryWaiting()) return 0;
    Globals.restoreRunning = 0;
    return 1;
}
