// The window calls of USER: classes, creation, placement, show states and the window list.
#include "kernel_state.h"
#include "messaging.h"
#include "user_state.h"
#include "windowing.h"

#include <algorithm>
#include <cstring>

namespace plat {

namespace {

Window* windowOf(HWND hwnd)
{
    return userState().desktop.find(hwnd);
}

// Keeps the low 16 bits as a signed number: 300 stays 300, while 40000 comes back as -25536.
int16_t clamp16(int value)
{
    return int16_t(value);
}

// A window that is shown waits to be painted by its own task.
bool showWindow(Window& window, int cmdShow)
{
    UserState& m = userState();
    KernelState& kernel = kernelState();
    bool wasVisible = m.desktop.show(window.handle, cmdShow);
    // Only a shown window has something to paint, so hiding does not mark its task as able to run.
    // A window without a task is still shown.
    if (window.task && cmdShow != SW_HIDE) kernel.scheduler->markMayRun(*window.task);
    return wasVisible;
}

// A program shows, hides, moves or places a window: one that was held for its starter is taken,
// and one of another program is noted as placed.
Window* placedByProgram(HWND hwnd)
{
    Window* window = windowOf(hwnd);
    // An unknown handle gives null here, which the callers take as failure. A child window is
    // returned unmarked, since being held or placed is noted for top-level windows only.
    if (!window || window->parent) return window;
    window->heldSince.reset();
    // A program that places its own window leaves an earlier placedByAnotherAt as it was, and so
    // does a call made outside any task.
    if (Task* caller = currentTask(); caller && caller != window->task)
        window->placedByAnotherAt = kernelState().clock;
    return window;
}

} // namespace

HWND topLevelOf(HWND hwnd)
{
    // Climbs the parent links and not the owner link, so an owned top-level window is its own
    // answer. The result is 0 when hwnd or one of its ancestors is not on the desktop.
    Window* window = windowOf(hwnd);
    while (window && window->parent) {
        hwnd = window->parent;
        window = windowOf(hwnd);
    }
    return window ? hwnd : 0;
}

// The record is filled in completely before the desktop takes it over, because the WM_CREATE
// handler may already ask for anything in it. After that message the window is reached through its
// handle only: a handler can destroy its own window, which would leave an older pointer dangling.
HWND createWindowOfClass(WindowClass& windowClass, LPCSTR caption, DWORD style, Rect rect,
                         HWND parent, int controlId, Task* task)
{
    UserState& m = userState();
    bool child = (style & WS_CHILD) != 0;
    if (child && !windowOf(parent)) return 0;
    auto window = std::make_unique<Window>();
    window->task = task;
    window->windowClass = &windowClass;
    window->proc = windowClass.wc.lpfnWndProc;
    window->style = style;
    window->caption = caption ? caption : "";
    window->parent = child ? parent : 0;
    // For a window without WS_CHILD the parent argument names the owner. It is raised to its
    // top-level window, so passing a control makes the window around that control the owner.
    window->owner = child ? 0 : topLevelOf(parent);
    // One argument serves two uses: a child's control id, or a top-level window's menu handle,
    // which is taken only if the menu table knows it.
    window->controlId = child ? controlId : 0;
    // A top-level window's menu argument is its menu bar.
    if (!child && controlId && m.menus.find(HMENU(controlId))) window->menuBar = HMENU(controlId);
    window->normal = rect;
    const Window* made = m.desktop.create(std::move(window));
    if (!made) return 0;
    HWND hwnd = made->handle;

    // An answer of -1 refuses the creation. The window then goes the full way through
    // DestroyWindow, so its procedure gets WM_DESTROY as well.
    if (sendMessage(hwnd, WM_CREATE, 0, 0) == -1) {
        DestroyWindow(hwnd);
        return 0;
    }
    if (Window* made = windowOf(hwnd); made && (style & WS_VISIBLE)) showWindow(*made, SW_SHOW);
    // Looked up once more, so that the caller gets 0 and not a dead handle if the window went away
    // during WM_CREATE.
    return windowOf(hwnd) ? hwnd : 0;
}

// Works depth first: the children go before their parent, and each window's timers, menus, focus
// and shown menus go before its record. The record must be removed last, as the menu handles are
// read from it. An unknown handle is ignored, so DestroyWindow may call this even if a message
// handler has already removed the window.
void discardWindow(HWND hwnd)
{
    UserState& m = userState();
    Window* window = windowOf(hwnd);
    if (!window) return;
    // Runs over a copy, because each call takes a child off the desktop while this loop is still
    // going through the list.
    for (HWND child : std::vector<HWND>(window->children)) discardWindow(child);
    m.timers.killWindow(hwnd);
    if (window->systemMenu) m.menus.destroy(window->systemMenu);
    if (window->menuBar) m.menus.destroy(window->menuBar);
    if (m.focus == hwnd) m.focus = 0;
    m.shownMenus.erase(hwnd);
    m.desktop.remove(hwnd);
}

} // namespace plat

using namespace plat;

ATOM WINAPI RegisterClass(const WNDCLASS* wndClass)
{
    if (!wndClass) return 0;
    Module* module = kernelState().modules.byHandle(wndClass->hInstance);
    if (!module) return 0;
    // Lasts as long as the process and moves on only when a class is registered: the first success
    // returns 0xC000, a refused one returns 0 and uses up no number, the next success returns
    // 0xC001.
    static ATOM nextAtom = 0xC000;
    return kernelState().modules.registerClass(*wndClass, *module) ? nextAtom++ : 0;
}

BOOL WINAPI UnregisterClass(LPCSTR className, HINSTANCE instance)
{
    Module* module = kernelState().modules.byHandle(instance);
    return className && module && kernelState().modules.unregisterClass(className, *module);
}

HWND WINAPI CreateWindow(LPCSTR className, LPCSTR windowName, DWORD style, int x, int y, int width,
                         int height, HWND parent, HMENU menu, HINSTANCE instance, LPVOID)
{
    UserState& m = userState();
    KernelState& kernel = kernelState();
    Task* task = currentTask();
    if (!className || !task) return 0;
    Module* module = kernel.modules.byHandle(instance);
    // An instance that names no module falls back to the module of the calling task for the class
    // search.
    WindowClass* windowClass = kernel.modules.findClass(className, module ? module : task->module);
    if (!windowClass) return 0;

    Rect rect;
    bool child = (style & WS_CHILD) != 0;
    // A default x replaces y too, whatever the caller passed there; a default width below likewise
    // sets the height. Children get neither default.
    if (!child && int16_t(x) == CW_USEDEFAULT) {
        Rect cascade = m.desktop.cascadePosition();
        x = cascade.left;
        y = cascade.top;
    }
    if (!child && int16_t(width) == CW_USEDEFAULT) {
        width = 320;
        height = 200;
    }
    if (child && !windowOf(parent)) return 0;
    // The rectangle holds corners, not a size: x 10 and width 320 give left 10 and right 330. This
    // must come after the defaults are filled in.
    rect = {clamp16(x), clamp16(y), clamp16(x + width), clamp16(y + height)};
    // The menu argument goes in as the control id; createWindowOfClass decides by WS_CHILD which
    // of the two it is.
    return createWindowOfClass(*windowClass, windowName, style, rect, parent, menu, task);
}

BOOL WINAPI DestroyWindow(HWND hwnd)
{
    UserState& m = userState();
    Window* window = windowOf(hwnd);
    // The flag is set before any message is sent, so a handler that destroys the same window again
    // gets FALSE, and the recursion through owned windows cannot come back to this one.
    if (!window || window->destroying) return FALSE;
    window->destroying = true;
    // Windows it owns go first, as they would on Windows.
    for (HWND candidate : std::vector<HWND>(m.desktop.zOrder())) {
        // The loop runs over a copy of the z-order, since each destroyed window changes the real
        // one. A handle in the copy may have gone with an earlier window, hence the new lookup.
        Window* owned = windowOf(candidate);
        if (owned && owned->owner == hwnd) DestroyWindow(candidate);
    }
    // Hiding comes before WM_DESTROY, so the window is already off the screen when its procedure
    // cleans up. The record stays until discardWindow, so the handler can still use the handle.
    m.desktop.show(hwnd, SW_HIDE);
    sendMessage(hwnd, WM_DESTROY, 0, 0);
    // The handler of WM_DESTROY may have removed the window, so it is looked up again before its
    // children are told.
    if (Window* still = windowOf(hwnd))
        for (HWND child : std::vector<HWND>(still->children)) sendMessage(child, WM_DESTROY, 0, 0);
    discardWindow(hwnd);
    return TRUE;
}

// Returns whether the window was visible before the call, not whether the call worked: showing a
// hidden window gives FALSE, and so does an unknown handle.
BOOL WINAPI ShowWindow(HWND hwnd, int cmdShow)
{
    Window* window = placedByProgram(hwnd);
    return window && showWindow(*window, cmdShow) ? TRUE : FALSE;
}

void WINAPI UpdateWindow(HWND hwnd)
{
    Window* window = windowOf(hwnd);
    if (!window || !window->visible || !window->needsPaint) return;
    // Validating comes before the message, so that an invalidation made by the handler while it
    // paints is not wiped out afterwards.
    userState().desktop.validate(hwnd);
    sendMessage(hwnd, WM_PAINT, 0, 0);
}

BOOL WINAPI MoveWindow(HWND hwnd, int x, int y, int width, int height, BOOL)
{
    if (!placedByProgram(hwnd)) return FALSE;
    userState().desktop.move(hwnd,
                             {clamp16(x), clamp16(y), clamp16(x + width), clamp16(y + height)});
    return TRUE;
}

// There is no result to report failure with, so an unknown handle overwrites the caller's
// rectangle with a default Rect.
void WINAPI GetWindowRect(HWND hwnd, LPRECT rect)
{
    if (!rect) return;
    Window* window = windowOf(hwnd);
    Rect found = window ? userState().desktop.windowRect(*window) : Rect{};
    *rect =
        RECT{clamp16(found.left), clamp16(found.top), clamp16(found.right), clamp16(found.bottom)};
}

BOOL WINAPI IsIconic(HWND hwnd)
{
    Window* window = windowOf(hwnd);
    return window && window->state == ShowState::Minimized;
}

BOOL WINAPI IsZoomed(HWND hwnd)
{
    Window* window = windowOf(hwnd);
    return window && window->state == ShowState::Maximized;
}

BOOL WINAPI IsWindow(HWND hwnd)
{
    return windowOf(hwnd) != nullptr;
}

BOOL WINAPI IsWindowVisible(HWND hwnd)
{
    Window* window = windowOf(hwnd);
    return window && window->visible;
}

BOOL WINAPI EnableWindow(HWND hwnd, BOOL enable)
{
    Window* window = windowOf(hwnd);
    if (!window) return FALSE;
    // The result tells the state before the call, so it is read first: disabling an enabled window
    // returns FALSE, enabling it again returns TRUE.
    BOOL wasDisabled = !window->enabled;
    window->enabled = enable != FALSE;
    userState().desktop.touch(hwnd);
    return wasDisabled;
}

BOOL WINAPI IsWindowEnabled(HWND hwnd)
{
    Window* window = windowOf(hwnd);
    return window && window->enabled;
}

HWND WINAPI SetActiveWindow(HWND hwnd)
{
    HWND previous = userState().desktop.active();
    userState().desktop.activate(hwnd);
    return previous;
}

HWND WINAPI GetActiveWindow(void)
{
    return userState().desktop.active();
}

HWND WINAPI GetDesktopWindow(void)
{
    return userState().desktop.desktopWindow();
}

HWND WINAPI GetWindow(HWND hwnd, UINT relation)
{
    UserState& m = userState();
    // The desktop window has no record of its own to look up, so it is answered first: its child
    // is the top window of the z-order, and other relations give 0.
    if (hwnd && hwnd == m.desktop.desktopWindow())
        return relation == GW_CHILD ? m.desktop.top() : 0;
    Window* window = windowOf(hwnd);
    if (!window) return 0;
    const std::vector<HWND>* list = &m.desktop.zOrder();
    // Siblings of a child are its parent's children, in creation order; those of a top-level
    // window are the z-order. The parent is used without a test, relying on discardWindow taking
    // children off before their parent.
    if (window->parent) list = &windowOf(window->parent)->children;
    switch (relation) {
    case GW_CHILD: return window->children.empty() ? 0 : window->children.front();
    case GW_HWNDNEXT: return m.desktop.below(hwnd);
    case GW_HWNDPREV: {
        auto at = std::find(list->begin(), list->end(), hwnd);
        // The first window has none before it, and end means that the handle is not in the list;
        // both give 0.
        return at == list->begin() || at == list->end() ? 0 : *(at - 1);
    }
    case GW_HWNDFIRST: return list->empty() ? 0 : list->front();
    case GW_HWNDLAST: return list->empty() ? 0 : list->back();
    case GW_OWNER: return window->owner;
    }
    return 0;
}

HWND WINAPI GetNextWindow(HWND hwnd, UINT relation)
{
    return GetWindow(hwnd, relation == GW_HWNDPREV ? GW_HWNDPREV : GW_HWNDNEXT);
}

WORD WINAPI GetClassWord(HWND hwnd, int index)
{
    Window* window = windowOf(hwnd);
    if (!window || !window->windowClass) return 0;
    const WindowClass& windowClass = *window->windowClass;
    switch (index) {
    case GCW_HMODULE: return windowClass.module->handle;
    case GCW_HICON: return windowClass.wc.hIcon;
    case GCW_HCURSOR: return windowClass.wc.hCursor;
    case GCW_HBRBACKGROUND: return windowClass.wc.hbrBackground;
    case GCW_STYLE: return WORD(windowClass.wc.style);
    }
    return 0;
}

int WINAPI GetWindowText(HWND hwnd, LPSTR buffer, int size)
{
    Window* window = windowOf(hwnd);
    if (!buffer || size <= 0) return 0;
    // The size counts the terminating zero: the caption "Program" with size 5 is copied as "Prog"
    // and returns 4. An unknown window gives an empty string and 0.
    std::size_t count = window ? std::min(window->caption.size(), std::size_t(size - 1)) : 0;
    if (count) std::memcpy(buffer, window->caption.data(), count);
    buffer[count] = '\0';
    return int(count);
}

void WINAPI SetWindowText(HWND hwnd, LPCSTR text)
{
    if (Window* window = windowOf(hwnd)) {
        // The caption is stored directly, without a message to the window. A null text empties it.
        window->caption = text ? text : "";
        userState().desktop.touch(hwnd);
    }
}

HINSTANCE WINAPI GetWindowInstance(HWND hwnd)
{
    Window* window = windowOf(hwnd);
    return window && window->task ? window->task->instance : 0;
}

// A task is known by its instance handle here, so this gives the same value as GetWindowInstance.
HTASK WINAPI GetWindowTask(HWND hwnd)
{
    Window* window = plat::windowOf(hwnd);
    return window && window->task ? window->task->instance : 0;
}

BOOL WINAPI GetWindowPlacement(HWND hwnd, WINDOWPLACEMENT* placement)
{
    using namespace plat;
    Window* window = windowOf(hwnd);
    // The caller must fill in length before the call; another size is refused and nothing is
    // written.
    if (!window || !placement || placement->length != sizeof(WINDOWPLACEMENT)) return FALSE;
    const Rect icon = userState().desktop.windowRect(*window);
    const bool minimized = window->state == ShowState::Minimized;
    placement->flags = minimized && window->restoreToMaximized ? WPF_RESTORETOMAXIMIZED : 0;
    placement->showCmd = minimized                               ? SW_SHOWMINIMIZED
                         : window->state == ShowState::Maximized ? SW_SHOWMAXIMIZED
                                                                 : SW_SHOWNORMAL;
    // The icon's place is known only while the window is an icon; otherwise -1, -1 stands for no
    // position.
    placement->ptMinPosition =
        minimized ? POINT{clamp16(icon.left), clamp16(icon.top)} : POINT{-1, -1};
    placement->ptMaxPosition = POINT{-1, -1};
    const Rect& normal = window->normal;
    placement->rcNormalPosition = RECT{clamp16(normal.left), clamp16(normal.top),
                                       clamp16(normal.right), clamp16(normal.bottom)};
    return TRUE;
}

// The normal rectangle is set first, so that a window shown maximized or as an icon opens to it.
BOOL WINAPI SetWindowPlacement(HWND hwnd, const WINDOWPLACEMENT* placement)
{
    using namespace plat;
    // Checked before placedByProgram, so that a refused call does not end the window's hold or
    // note it as placed.
    if (!placement || placement->length != sizeof(WINDOWPLACEMENT)) return FALSE;
    Window* window = placedByProgram(hwnd);
    if (!window) return FALSE;
    const RECT& r = placement->rcNormalPosition;
    userState().desktop.setNormal(hwnd, {r.left, r.top, r.right, r.bottom});
    showWindow(*window, int(placement->showCmd));
    // The restore flag and the icon's place apply only if the window really became an icon, so its
    // state is read again after showing, through a new lookup.
    if (Window* shown = windowOf(hwnd); shown && shown->state == ShowState::Minimized) {
        shown->restoreToMaximized = (placement->flags & WPF_RESTORETOMAXIMIZED) != 0;
        if (placement->flags & WPF_SETMINPOSITION)
            userState().desktop.move(hwnd,
                                     {placement->ptMinPosition.x, placement->ptMinPosition.y,
                                      placement->ptMinPosition.x, placement->ptMinPosition.y});
    }
    return TRUE;
}
