#include "window_table.h"

#include <string.h>

thread_local WindowEntry WindowTable[MAX_WINDOWS];

void CaptureWindows()
{
    memset(WindowTable, 0, sizeof(WindowTable));
    WindowTable[0].hwnd = GetWindow(GetDesktopWindow(), GW_CHILD);
    for (int i = 0;; ++i) {
        WindowEntry* entry = &WindowTable[i];
        GetModuleFileName(GetClassWord(entry->hwnd, GCW_HMODULE), entry->modulePath,
                          sizeof(entry->modulePath) - 1);
        HWND next = GetNextWindow(entry->hwnd, GW_HWNDNEXT);
        if (next == NULL || i == MAX_WINDOWS - 1) return;
        WindowTable[i + 1].hwnd = next;
    }
}

BOOL IsOwnProgram(const char* modulePath)
{
    return strstr(modulePath, "\\DORVALET.EXE") != NULL;
}

BOOL IsClaimedWindow(HWND hwnd)
{
    for (int i = 0; i < MAX_WINDOWS; ++i)
        if (WindowTable[i].hwnd == hwnd) return 1;
    return 0;
}

static BOOL IsWindowOfModule(HWND hwnd, const char* path)
{
    // A failed lookup leaves the name empty, never another window's name to be matched.
    char name[PATH_SIZE] = "";
    GetModuleFileName(GetClassWord(hwnd, GCW_HMODULE), name, sizeof(name) - 1);
    return strcmp(path, name) == 0;
}

HWND FindWindowOfModule(const char* path)
{
    HWND h = GetWindow(GetDesktopWindow(), GW_CHILD);
    for (int visited = 0; visited < MAX_WINDOWS; ++visited) {
        if (h == NULL) return NULL;
        if (!IsClaimedWindow(h) && IsWindowOfModule(h, path)) return h;
        h = GetNextWindow(h, GW_HWNDNEXT);
    }
    // Past MAX_WINDOWS windows the search gives up with the null handle, which the relaunch
    // hides, moves and shows without effect, rather than with some window of another program.
    return NULL;
}

static BOOL IsOneOf(HINSTANCE instance, const HINSTANCE* instances, int count)
{
    for (int i = 0; i < count; ++i)
        if (instances[i] == instance) return 1;
    return 0;
}

HWND FindWindowOfInstances(const char* path, const HINSTANCE* instances, int count)
{
    HWND h = GetWindow(GetDesktopWindow(), GW_CHILD);
    for (int visited = 0; visited < MAX_WINDOWS && h != NULL; ++visited) {
        // The instance is the cheapest test, and most windows fail it.
        if (IsOneOf(GetWindowInstance(h), instances, count) && !IsClaimedWindow(h) &&
            IsWindowOfModule(h, path))
            return h;
        h = GetNextWindow(h, GW_HWNDNEXT);
    }
    return NULL;
}
