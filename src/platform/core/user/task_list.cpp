// The Task List of USER, as Windows 3.1 shows it on Ctrl+Esc, on a double click on the desktop,
// or from Switch To... in a system menu: a box listing the top-level windows by their titles,
// with Switch To, End Task, Cancel, Cascade, Tile and Arrange Icons. It runs as a modal box in
// the task of the window that asked, as a message box does.
#include "dialog_boxes.h"
#include "host_ends.h"
#include "kernel_state.h"
#include "messaging.h"
#include "user_state.h"
#include "windowing.h"

#include <algorithm>
#include <cmath>

namespace plat {

namespace {

constexpr int kSwitchTo = IDOK;
constexpr int kEndTask = 3;
constexpr int kCascade = 4;
constexpr int kTile = 5;
constexpr int kArrange = 6;
constexpr int kList = 100;

// The windows the list shows, top-most first: visible top-level windows with a caption, boxes
// left out; the order the list box's lines stand in.
std::vector<HWND> listedWindows()
{
    UserState& m = userState();
    std::vector<HWND> windows;
    for (HWND hwnd : m.desktop.zOrder()) {
        const Window* window = m.desktop.find(hwnd);
        if (window && window->visible && !window->box && !window->caption.empty())
            windows.push_back(hwnd);
    }
    return windows;
}

// The windows Cascade and Tile arrange: those that are open, neither icons nor boxes.
std::vector<HWND> openWindows()
{
    UserState& m = userState();
    std::vector<HWND> windows;
    for (HWND hwnd : listedWindows())
        if (m.desktop.find(hwnd)->state != ShowState::Minimized) windows.push_back(hwnd);
    return windows;
}

void cascade()
{
    UserState& m = userState();
    std::vector<HWND> windows = openWindows();
    int count = int(windows.size());
    const int step = Desktop::kCaption + Desktop::kFrame;
    int width = m.desktop.width() - step * (count - 1),
        height = m.desktop.height() - step * (count - 1);
    // Bottom-most first, so that the top-most window ends at the bottom right, on top.
    for (int i = 0; i < count; ++i) {
        HWND hwnd = windows[std::size_t(count - 1 - i)];
        if (IsZoomed(hwnd)) ShowWindow(hwnd, SW_SHOWNORMAL);
        MoveWindow(hwnd, step * i, step * i, std::max(width, 100), std::max(height, 60), TRUE);
    }
}

void tile()
{
    UserState& m = userState();
    std::vector<HWND> windows = openWindows();
    int count = int(windows.size());
    if (count == 0) return;
    int rows = int(std::sqrt(double(count)));
    int placed = 0;
    for (int row = 0; row < rows; ++row) {
        int inRow = (count - placed) / (rows - row);
        int top = m.desktop.height() * row / rows, bottom = m.desktop.height() * (row + 1) / rows;
        for (int column = 0; column < inRow; ++column, ++placed) {
            int left = m.desktop.width() * column / inRow;
            int right = m.desktop.width() * (column + 1) / inRow;
            HWND hwnd = windows[std::size_t(placed)];
            if (IsZoomed(hwnd)) ShowWindow(hwnd, SW_SHOWNORMAL);
            MoveWindow(hwnd, left, top, right - left, bottom - top, TRUE);
        }
    }
}

// Icons the user dragged go back to their places along the bottom of the screen.
void arrangeIcons()
{
    UserState& m = userState();
    for (HWND hwnd : listedWindows()) {
        Window* window = m.desktop.find(hwnd);
        if (window->state == ShowState::Minimized && window->iconPlaced) {
            window->iconPlaced = false;
            m.desktop.touch(hwnd);
        }
    }
}

// End Task asks the window's program to close. A host program that was asked before and still
// runs does not answer the request (it may answer each with a question of its own): the person
// is asked, as Windows asks of a program that does not respond, and End Task cuts it off.
void endTaskOf(HWND hwnd)
{
    Window* window = userState().desktop.find(hwnd);
    Task* task = window ? window->task : nullptr;
    if (!task || !window->hostClient || !task->hostCloseAsked) {
        postMessage(hwnd, WM_SYSCOMMAND, SC_CLOSE, 0);
        return;
    }
    const std::string text = "This application is not responding to the system.\n\nChoose End "
                             "Task to close it; you will lose any unsaved information in it. "
                             "Choose Cancel to return to Windows.";
    if (showMessageBox(0, text, window->caption.empty() ? "Task List" : window->caption,
                       MB_ICONEXCLAMATION, {kEndTaskButton, IDCANCEL}) != kEndTaskButton)
        return;
    kernelState().say(
        "End Task cuts " +
        (task->module->path.empty() ? std::string("a host program") : task->module->path) +
        " off the display");
    requestHostCutOff(hostBridgeState(), *task);
}

HWND selectedWindow(HWND box)
{
    Window* list = userState().desktop.find(GetDlgItem(box, kList));
    if (!list || list->listSelection < 0) return 0;
    std::size_t index = std::size_t(list->listSelection);
    return index < list->listWindows.size() && IsWindow(list->listWindows[index])
               ? list->listWindows[index]
               : 0;
}

BOOL CALLBACK taskListProc(HWND box, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message != WM_COMMAND) return FALSE;
    HWND selected = selectedWindow(box);
    // A double click on a line is Switch To.
    constexpr WORD kListDoubleClick = 2;
    if (wParam == kList && HIWORD(lParam) == kListDoubleClick) wParam = kSwitchTo;
    switch (wParam) {
    case kSwitchTo:
        EndDialog(box, IDOK);
        if (selected && IsIconic(selected)) ShowWindow(selected, SW_RESTORE);
        if (selected) SetActiveWindow(selected);
        return TRUE;
    case kEndTask:
        EndDialog(box, IDOK);
        if (selected) endTaskOf(selected);
        return TRUE;
    case IDCANCEL: EndDialog(box, IDCANCEL); return TRUE;
    case kCascade:
        EndDialog(box, IDOK);
        cascade();
        return TRUE;
    case kTile:
        EndDialog(box, IDOK);
        tile();
        return TRUE;
    case kArrange:
        EndDialog(box, IDOK);
        arrangeIcons();
        return TRUE;
    }
    return FALSE;
}

struct ControlPlace {
    const char* className;
    const char* text;
    int id;
    DWORD style;
    Rect rect; // in the box's client area
};

} // namespace

int runTaskList(HWND owner)
{
    UserState& m = userState();
    KernelState& kernel = kernelState();
    Task* task = currentTask();
    WindowClass* dialogClass = kernel.modules.findClass("#32770", m.userModule);
    if (!task || !dialogClass) return 0;
    std::vector<HWND> windows = listedWindows();
    // A box of 300 x 190 pixels of client area, centred on the screen, as Windows places it.
    const int width = 300, height = 190;
    int left = (m.desktop.width() - width) / 2, top = (m.desktop.height() - height) / 2;
    DWORD style = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME;
    Rect rect{left - Desktop::kFrame, top - Desktop::kFrame - Desktop::kCaption,
              left + width + Desktop::kFrame, top + height + Desktop::kFrame};
    HWND box = createWindowOfClass(*dialogClass, "Task List", style, rect, 0, 0, task);
    if (!box) return 0;
    Window* window = m.desktop.find(box);
    window->box = std::make_unique<BoxState>();
    window->box->isDialog = true;
    window->box->dialogProc = taskListProc;
    const DWORD button = WS_CHILD | WS_VISIBLE | WS_TABSTOP;
    const ControlPlace controls[] = {
        {"LISTBOX", "", kList, WS_CHILD | WS_VISIBLE | WS_BORDER, {8, 8, 292, 116}},
        {"BUTTON", "&Switch To", kSwitchTo, button | BS_DEFPUSHBUTTON, {8, 124, 96, 148}},
        {"BUTTON", "&End Task", kEndTask, button, {106, 124, 194, 148}},
        {"BUTTON", "Cancel", IDCANCEL, button, {204, 124, 292, 148}},
        {"BUTTON", "&Cascade", kCascade, button, {8, 158, 96, 182}},
        {"BUTTON", "&Tile", kTile, button, {106, 158, 194, 182}},
        {"BUTTON", "&Arrange Icons", kArrange, button, {204, 158, 292, 182}},
    };
    std::string line = "dialog \"Task List\":";
    for (const ControlPlace& place : controls) {
        WindowClass* controlClass = kernel.modules.findClass(place.className, m.userModule);
        HWND control = controlClass ? createWindowOfClass(*controlClass, place.text, place.style,
                                                          place.rect, box, place.id, task)
                                    : 0;
        if (place.id == kList && control) {
            Window* list = m.desktop.find(control);
            list->listWindows = windows;
            for (HWND listed : windows) list->listItems.push_back(m.desktop.find(listed)->caption);
            list->listSelection = windows.empty() ? -1 : 0;
            for (const std::string& item : list->listItems) line += " \"" + item + "\"";
        } else if (control) {
            line += " [" + std::string(place.text) + "]";
        }
    }
    kernel.say(line);
    (void)owner;
    return runModalBox(box);
}

} // namespace plat
