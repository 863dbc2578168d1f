#include "restore_timer.h"

#include "dorvalet_globals.h"
#include "session/relaunch.h"

// The wait for the arrow cursor, for each window that the restore placed.
const uint16_t CURSOR_DELAY_PER_WINDOW_MS = 1000;

// Each tick does its work once per run, even when the timer could not be killed.
static thread_local WORD restoreDone;
static thread_local WORD cursorResetDone;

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

static void RunRestoreTick(HWND hwnd)
{
    SetCursor(Globals.hcurWait);
    KillTimer(hwnd, ID_RESTORE_TIMER);
    GetModuleFileName(GetClassWord(hwnd, GCW_HMODULE), Globals.ownModulePath,
                      sizeof(Globals.ownModulePath) - 1);
    int placed = RestoreSession();
    StartTimer(hwnd, ID_CURSOR_TIMER, CursorDelay(placed));
    restoreDone = 1;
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
