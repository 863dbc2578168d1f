/*
 * Makes message boxes and template dialogs, and runs each as a nested message loop that returns
 * the user's answer. Both kinds hang a BoxState on their window: the window procedure or EndDialog
 * only writes a result and sets ended there, and runModal notices this between messages, destroys
 * the window and returns the result. The owner is disabled meanwhile. registerSystemClasses must
 * have run first, since boxes and controls are made from the classes it registers. The remaining
 * calls reach a dialog's controls through GetDlgItem, by id.
 */
#include "dialog_boxes.h"

#include "dialog_focus.h"

#include "kernel_state.h"
#include "message_box_layout.h"
#include "messaging.h"
#include "resources.h"
#include "text_metrics.h"
#include "user_state.h"
#include "windowing.h"

#include <algorithm>

namespace plat {

namespace {

constexpr const char* kDialogClass = "#32770";
// The system font's base units (8 x 16 pixels), so one dialog unit is 2 pixels either way.
constexpr int kBaseUnitX = 8;
constexpr int kBaseUnitY = 16;

int dialogX(int units)
{
    return units * kBaseUnitX / 4;
}
int dialogY(int units)
{
    return units * kBaseUnitY / 8;
}

// LBN_DBLCLK, the notification of a double click on a list box's line.
constexpr WORD kListDoubleClick = 2;

// A check box keeps its state, a list box its selected line; the other controls keep only their
// text.
LRESULT CALLBACK controlProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    Window* window = userState().desktop.find(hwnd);
    if (window && message == BM_GETCHECK) return window->checked ? 1 : 0;
    if (window && message == BM_SETCHECK) {
        // Any value but 0 counts as checked, and BM_GETCHECK then answers 1.
        window->checked = wParam != 0;
        userState().desktop.touch(hwnd);
        return 0;
    }
    // A click on a list box's line selects it; a double click tells the box (LBN_DBLCLK).
    if (window && !window->listItems.empty() &&
        (message == WM_LBUTTONDOWN || message == WM_LBUTTONDBLCLK)) {
        int line = (int16_t(HIWORD(lParam)) - 1) / kSystemLineHeight;
        // A click below the last line changes nothing, but it is still consumed by the return
        // below.
        if (line >= 0 && line < int(window->listItems.size())) {
            window->listSelection = line;
            userState().desktop.touch(hwnd);
            if (message == WM_LBUTTONDBLCLK)
                PostMessage(window->parent, WM_COMMAND, WPARAM(window->controlId),
                            MAKELONG(hwnd, kListDoubleClick));
        }
        return 0;
    }
    return DefWindowProc(hwnd, message, wParam, lParam);
}

// Gives nullptr both for a window that is gone and for one without a box. Handling a message can
// destroy the window, so callers ask again rather than keep the pointer.
BoxState* boxOf(HWND hwnd)
{
    Window* window = userState().desktop.find(hwnd);
    return window ? window->box.get() : nullptr;
}

LRESULT CALLBACK messageBoxProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    BoxState* box = boxOf(hwnd);
    if (box && message == WM_COMMAND) {
        // Only an id that the box actually offers can end it; any other command is swallowed.
        if (std::find(box->buttons.begin(), box->buttons.end(), int(wParam)) !=
            box->buttons.end()) {
            box->result = int(wParam);
            box->ended = true;
        }
        return 0;
    }
    if (box && message == WM_CLOSE) {
        // Closing answers Cancel if the box has it, otherwise OK. A Yes/No box has neither, so
        // closing it does nothing and it waits for a real answer.
        for (int id : {IDCANCEL, IDOK})
            if (std::find(box->buttons.begin(), box->buttons.end(), id) != box->buttons.end()) {
                box->result = id;
                box->ended = true;
                break;
            }
        return 0;
    }
    return DefWindowProc(hwnd, message, wParam, lParam);
}

LRESULT CALLBACK dialogProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    BoxState* box = boxOf(hwnd);
    // The program's procedure sees each message first, and a result other than 0 ends the
    // handling. Until DialogBox attaches the box, messages go straight to the defaults.
    if (box && box->dialogProc && box->dialogProc(hwnd, message, wParam, lParam)) return 1;
    if (message == WM_CLOSE) {
        // The dialog manager turns Close into Cancel, as Escape would.
        PostMessage(hwnd, WM_COMMAND, IDCANCEL, 0);
        return 0;
    }
    if (message == WM_INITDIALOG) return 0;
    return DefWindowProc(hwnd, message, wParam, lParam);
}

std::vector<int> buttonsFor(UINT flags)
{
    // The low four bits choose the set of buttons; a value not listed here gives a lone OK.
    switch (flags & 0x0F) {
    case MB_OKCANCEL: return {IDOK, IDCANCEL};
    case MB_ABORTRETRYIGNORE: return {IDABORT, IDRETRY, IDIGNORE};
    case MB_YESNOCANCEL: return {IDYES, IDNO, IDCANCEL};
    case MB_YESNO: return {IDYES, IDNO};
    case MB_RETRYCANCEL: return {IDRETRY, IDCANCEL};
    default: return {IDOK};
    }
}

// The four icons a box can show; any other value of the icon bits shows none.
bool showsIcon(int icon)
{
    return icon == MB_ICONHAND || icon == MB_ICONQUESTION || icon == MB_ICONEXCLAMATION ||
           icon == MB_ICONASTERISK;
}

std::string inQuotes(const std::string& text)
{
    return "\"" + text + "\"";
}

// A box that cannot be made has no answer: while the end of the session waits for the window
// that asks, the end is refused, so that a question the person never saw is never taken for
// No (continueEndSession).
void noteBoxNotMade(UserState& m, const KernelState& kernel, const Task& task,
                    const std::string& caption)
{
    kernel.say("warning: the box " + inQuotes(caption) + " of " + task.module->path +
               " cannot be made: every handle of the machine is in use");
    if (m.endSession && m.endSession->pending) m.endSession->boxNotMade = true;
}

// Runs the box until the user answers it, keeping the task's messages flowing meanwhile.
int runModal(HWND hwnd)
{
    // The window must exist and already carry its BoxState, as both are used without a check.
    UserState& m = userState();
    Task* task = currentTask();
    Window* window = m.desktop.find(hwnd);
    HWND owner = window->owner;
    // An owner that was already disabled, for instance by another box over it, must stay so when
    // this one ends.
    bool ownerWasEnabled = owner && IsWindowEnabled(owner);
    if (owner) EnableWindow(owner, FALSE);
    ShowWindow(hwnd, SW_SHOWNORMAL);
    window->box->modal = true;
    MSG msg;
    for (;;) {
        BoxState* box = boxOf(hwnd);
        // Tested before a message is fetched, so a box that was ended before the loop began
        // returns without waiting for input.
        if (!box || box->ended) break;
        if (!getMessage(*task, &msg, 0, 0, 0)) {
            PostQuitMessage(int(msg.wParam)); // the quit is for the loop outside
            break;
        }
        dispatchMessage(msg);
    }
    BoxState* box = boxOf(hwnd);
    // Read before DestroyWindow, which takes the BoxState away. If the window went during the
    // loop, the answer is 0.
    int result = box ? box->result : 0;
    if (box) box->modal = false;
    // The owner is enabled before the box is destroyed, because Desktop::activateNext passes over
    // disabled windows and would otherwise give activation to some other window.
    if (owner && ownerWasEnabled) EnableWindow(owner, TRUE);
    DestroyWindow(hwnd);
    return result;
}

} // namespace

// Opens the loop above to code outside this file; the caller must have attached a BoxState to the
// window.
int runModalBox(HWND hwnd)
{
    return runModal(hwnd);
}

namespace {

// Gives nullptr until registerSystemClasses has run; both kinds of box then give up.
WindowClass* dialogClass()
{
    return kernelState().modules.findClass(kDialogClass, userState().userModule);
}

} // namespace

const char* buttonName(int id)
{
    switch (id) {
    case IDOK: return "OK";
    case IDCANCEL: return "Cancel";
    case IDABORT: return "Abort";
    case IDRETRY: return "Retry";
    case IDIGNORE: return "Ignore";
    case IDYES: return "Yes";
    case IDNO: return "No";
    case kEndTaskButton: return "End Task";
    }
    return "?";
}

void registerSystemClasses(Module& user)
{
    KernelState& m = kernelState();
    // One structure serves for all the classes: only the procedure and the name change between
    // registrations, and the instance stays that of the user module.
    WNDCLASS wc{};
    wc.lpfnWndProc = dialogProc;
    wc.hInstance = user.libraryInstance;
    wc.lpszClassName = kDialogClass;
    m.modules.registerClass(wc, user);
    for (const char* name : {"BUTTON", "STATIC", "EDIT", "LISTBOX", "SCROLLBAR", "COMBOBOX"}) {
        wc.lpfnWndProc = controlProc;
        wc.lpszClassName = name;
        m.modules.registerClass(wc, user);
    }
}

} // namespace plat

using namespace plat;

int WINAPI MessageBox(HWND owner, LPCSTR text, LPCSTR caption, UINT flags)
{
    // Bits 4 to 7 of the flags carry the icon and bits 0 to 3 the buttons. A null caption becomes
    // "Error", while an empty one stays empty.
    return showMessageBox(owner, text ? text : "", caption ? caption : "Error", int(flags & 0xF0),
                          buttonsFor(flags));
}

int plat::showMessageBox(HWND owner, const std::string& body, const std::string& title, int icon,
                         const std::vector<int>& buttons)
{
    UserState& m = userState();
    KernelState& kernel = kernelState();
    Task* task = currentTask();
    WindowClass* windowClass = dialogClass();
    // 0 is no button's id, so callers can tell a box that was never shown from an answer.
    if (!task || !windowClass) return 0;
    std::vector<std::string> buttonTexts;
    for (int id : buttons) buttonTexts.push_back(buttonName(id));
    // The buttons' captions are needed before the window exists, since the box is sized to hold
    // them along with the text.
    Rect rect =
        messageBoxRect(body, showsIcon(icon), buttonTexts, m.desktop.width(), m.desktop.height());
    DWORD style = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME;
    HWND hwnd = createWindowOfClass(*windowClass, title.c_str(), style, rect, owner, 0, task);
    if (!hwnd) {
        noteBoxNotMade(m, kernel, *task, title);
        return 0;
    }
    Window* window = m.desktop.find(hwnd);
    // The window is made from the dialog class, whose procedure is dialogProc; replacing it on
    // this one window gives message box behaviour without a class of its own.
    window->proc = messageBoxProc;
    window->box = std::make_unique<BoxState>();
    window->box->text = body;
    window->box->icon = icon;
    // The buttons are kept as ids only and no child windows are made for them; messageBoxProc
    // checks answers against this list.
    window->box->buttons = buttons;

    std::string line = "box " + inQuotes(title) + ": " + inQuotes(body);
    for (int id : buttons) line += std::string(" [") + buttonName(id) + "]";
    // The line reads like: box "Notes": "Save changes?" [Yes] [No].
    kernel.say(line);
    return runModal(hwnd);
}

int WINAPI DialogBox(HINSTANCE instance, LPCSTR templateName, HWND owner, DLGPROC proc)
{
    UserState& m = userState();
    KernelState& kernel = kernelState();
    Task* task = currentTask();
    Module* module = kernel.modules.byHandle(instance);
    const RESOURCEENTRY* resource =
        module ? findResource(module->resources, RT_DIALOG, templateName) : nullptr;
    std::optional<DialogTemplate> dialog =
        resource ? parseDialogTemplate(resource->data, resource->size) : std::nullopt;
    WindowClass* windowClass = dialogClass();
    // -1 stands for a dialog that could not be made: no task, no module for the instance, no such
    // template, one that does not parse, or no dialog class.
    if (!task || !dialog || !windowClass) return -1;

    // The template gives the client area, in dialog units from the owner's client area (the
    // screen, when the owner is an icon or hidden).
    int originX = 0, originY = 0;
    // The owner may be a child, so its top-level window is used. Its normal rectangle is where it
    // stands only in the normal state, hence the test.
    if (Window* ownerWindow = m.desktop.find(topLevelOf(owner));
        ownerWindow && ownerWindow->visible && ownerWindow->state == ShowState::Normal) {
        originX = ownerWindow->normal.left + Desktop::kFrame;
        originY = ownerWindow->normal.top + Desktop::kFrame + Desktop::kCaption;
    }
    int clientLeft = originX + dialogX(dialog->x);
    int clientTop = originY + dialogY(dialog->y);
    int frame = Desktop::kFrame;
    int caption = (dialog->style & WS_CAPTION) == WS_CAPTION ? Desktop::kCaption : 0;
    // The window is built outward from the client area. At 10, 10 with size 100 x 50 units and a
    // caption, the client area starts at 20, 20 and the rectangle is {16, -4, 224, 124}.
    Rect rect{clientLeft - frame, clientTop - frame - caption,
              clientLeft + dialogX(dialog->cx) + frame, clientTop + dialogY(dialog->cy) + frame};
    HWND hwnd = createWindowOfClass(*windowClass, dialog->caption.c_str(), dialog->style | WS_POPUP,
                                    rect, owner, 0, task);
    if (!hwnd) return -1;
    Window* window = m.desktop.find(hwnd);
    window->box = std::make_unique<BoxState>();
    window->box->isDialog = true;
    window->box->dialogProc = proc;

    std::string line = "dialog " + inQuotes(dialog->caption) + ":";
    for (const DialogItem& item : dialog->items) {
        WindowClass* controlClass = kernel.modules.findClass(item.className, m.userModule);
        // An item whose class is not registered is left out, and the dialog goes on without it.
        if (!controlClass) continue;
        // A control's rectangle is kept in the dialog's client coordinates.
        Rect client = m.desktop.clientRect(*m.desktop.find(hwnd));
        // Measured from the client area the window really has, as its frame may differ from the
        // one assumed above. With only WS_BORDER the frame is 1 pixel instead of 4, so an item at
        // 0 gets left = 3 and still lands at the intended place on the screen.
        int left = clientLeft + dialogX(item.x) - client.left;
        int top = clientTop + dialogY(item.y) - client.top;
        bool icon = item.className == "STATIC" && (item.style & 0x0F) == SS_ICON;
        // An icon item may give no size and then takes that of an icon; a size given in the
        // template is used as it is.
        int width = icon && item.cx == 0 ? Desktop::kIcon : dialogX(item.cx);
        int height = icon && item.cy == 0 ? Desktop::kIcon : dialogY(item.cy);
        HWND control =
            createWindowOfClass(*controlClass, item.text.c_str(), item.style | WS_CHILD,
                                {left, top, left + width, top + height}, hwnd, item.id, task);
        // For an icon item the text is not a caption but the name of the icon to load from the
        // program's instance.
        if (icon && control)
            m.desktop.find(control)->controlIcon = LoadIcon(instance, item.text.c_str());
        if (icon) continue;
        line += item.className == "BUTTON" ? " [" + item.text + "]" : " " + inQuotes(item.text);
    }
    kernel.say(line);
    // Making the controls may have moved the box's window in the desktop's table.
    window = m.desktop.find(hwnd);
    // Set before the program sees WM_INITDIALOG and before the dialog is shown, but after all
    // controls exist.
    window->box->focused = firstFocus(m, *window);
    // The procedure is called directly and its result is not used. If it calls EndDialog here,
    // runModal shows the window and leaves its loop at the first test.
    if (proc) proc(hwnd, WM_INITDIALOG, 0, 0);
    return runModal(hwnd);
}

void WINAPI EndDialog(HWND dialog, int result)
{
    // Only marks the dialog as ended. The window lives on until the current message is handled and
    // runModal comes round, so the program's procedure may go on using it after this call. A
    // message box is not affected.
    if (BoxState* box = boxOf(dialog); box && box->isDialog) {
        box->result = result;
        box->ended = true;
    }
}

void WINAPI SetDlgItemText(HWND dialog, int id, LPCSTR text)
{
    SetWindowText(GetDlgItem(dialog, id), text);
}

int WINAPI GetDlgItemText(HWND dialog, int id, LPSTR buffer, int size)
{
    HWND control = GetDlgItem(dialog, id);
    if (!control) {
        // A missing control gives an empty string, provided that the buffer has room for the
        // terminator.
        if (buffer && size > 0) buffer[0] = '\0';
        return 0;
    }
    return GetWindowText(control, buffer, size);
}

void WINAPI CheckDlgButton(HWND dialog, int id, UINT check)
{
    // Sent, not posted, so the new state can be read as soon as this returns.
    if (HWND control = GetDlgItem(dialog, id)) SendMessage(control, BM_SETCHECK, WPARAM(check), 0);
}

UINT WINAPI IsDlgButtonChecked(HWND dialog, int id)
{
    HWND control = GetDlgItem(dialog, id);
    // A missing control looks the same as one that is not checked.
    return control ? UINT(SendMessage(control, BM_GETCHECK, 0, 0)) : 0;
}

LRESULT WINAPI SendDlgItemMessage(HWND dialog, int id, UINT message, WPARAM wParam, LPARAM lParam)
{
    HWND control = GetDlgItem(dialog, id);
    // 0 may mean that the control is missing or may be the control's own answer; a caller that
    // must know asks GetDlgItem first.
    return control ? SendMessage(control, message, wParam, lParam) : 0;
}

HWND WINAPI GetDlgItem(HWND dialog, int id)
{
    Window* window = userState().desktop.find(dialog);
    if (!window) return 0;
    // Only direct children are searched, in the order of the parent's list, so of several controls
    // with the same id the first one is found.
    for (HWND child : window->children)
        if (Window* control = userState().desktop.find(child); control && control->controlId == id)
            return child;
    return 0;
}
