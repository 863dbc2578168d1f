#include "restore_timer.h"

#include "dorvalet_globals.h"
#include "session/relaunch.h"

// The wait for the arrow cursor, for each window that the restore placed.
const uint16_t CURSOR_DELAY_PER_WINDOW_MS = 1000;

// How often the restore looks for the windows of the programs it started: often in its first
// half second, when most programs show their windows and the desktop comes back once the last
// has come; less often while it waits for slower ones to show; seldom once it has shown the
// desktop, while it waits only for a window that comes late.
const UINT FIRST_TICK_MS = 5;
const DWORD FIRST_TICKS_FOR_MS = 500;
const UINT WAITING_TICK_MS = 50;
const UINT LATE_TICK_MS = 500;

// Each timer does its work once per run, even when it could not be killed.
static thread_local WORD restoreBegun;
static thread_local WORD restoreDone;
static thread_local WORD cursorResetDone;
// A step of the restore runs: a launch error box's modal loop delivers the next ticks meanwhile,
// which wait for the step to end.
static thread_local WORD restoreStepRunning;
static thread_local DWORD restoreBegunAt;
static thread_local UINT restoreTickMs; // the interval the restore timer has now
static thread_local WORD restoreShownYet;

void StartTimer(HWND hwnd, WORD id, UINT milliseconds)
{
    if (SetTimer(hwnd, id, milliseconds, NULL) == 0) PostMessage(hwnd, WM_TIMER, id, 0);
}

// The timer counts 16 bits of milliseconds, so from 66 windows on the wait stays at its longest
// instead of wrapping round to a short one.
static uint16_t CursorDelay(int placed)
{
    uint32_t product = (uint32_t)CURSOR_DELAY_PER_WINDOW_MS * (uint32_t)placed;
    if (product > 0xFFFF) product = 0xFFFF;
    return (uint16_t)product;
}

static void BeginRestoreTicks(HWND hwnd)
{
    SetCursor(Globals.hcurWait);
    KillTimer(hwnd, ID_RESTORE_TIMER);
    GetModuleFileName(GetClassWord(hwnd, GCW_HMODULE), Globals.ownModulePath,
                      sizeof(Globals.ownModulePath) - 1);
    restoreBegun = 1;
    restoreBegunAt = GetTickCount();
    BeginRestore();
}

static UINT RestoreTickFor(DWORD now)
{
    if (restoreShownYet) return LATE_TICK_MS;
    return now - restoreBegunAt < FIRST_TICKS_FOR_MS ? FIRST_TICK_MS : WAITING_TICK_MS;
}

static void RunRestoreTick(HWND hwnd)
{
    if (restoreStepRunning) return;
    restoreStepRunning = 1;
    BOOL first = restoreBegun == 0;
    if (first) BeginRestoreTicks(hwnd);
    int shown = -1;
    BOOL over = ContinueRestore(&shown);
    if (shown >= 0) {
        StartTimer(hwnd, ID_CURSOR_TIMER, CursorDelay(shown));
        restoreShownYet = 1;
    }
    if (over) {
        KillTimer(hwnd, ID_RESTORE_TIMER);
        restoreDone = 1;
    } else if (first || RestoreTickFor(GetTickCount()) != restoreTickMs) {
        restoreTickMs = RestoreTickFor(GetTickCount());
        StartTimer(hwnd, ID_RESTORE_TIMER, restoreTickMs);
    }
    restoreStepRunning = 0;
}

static void RunCursorTick(HWND hwnd)
{
    KillTimer(hwnd, ID_CURSOR_TIMER);
    SetCursor(Globals.hcurArrow);
    cursorResetDone = 1;
}

LRESULT HandleTimer(HWND hwnd, WPARAM wParam)
{
    if (restoreDone == 0 && wParam == ID_RESTORE_TIMER) RunRestoreTick(hwnd);
    if (cursorResetDone == 0 && wParam == ID_CURSOR_TIMER) RunCursorTick(hwnd);
    return 0;
}
