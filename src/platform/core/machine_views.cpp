// The operator's door: looking at the desktop and at what the programs did.
#include "dialog_boxes.h"
#include "machine_impl.h"

namespace plat {

namespace {

// The picture of an icon that the machine handed out; nullopt for any other handle.
std::optional<IconImage> iconOf(const UserState& m, HICON icon)
{
    auto found = m.icons.find(icon);
    if (found == m.icons.end()) return std::nullopt;
    return found->second;
}

// The child that Windows would show as the active one inside an active window: the top-most
// visible child with a caption.
HWND topCaptionedChild(const UserState& m, const Window& window)
{
    for (auto at = window.children.rbegin(); at != window.children.rend(); ++at) {
        const Window* child = m.desktop.find(*at);
        if (child && child->visible && (child->style & WS_CAPTION) == WS_CAPTION) return *at;
    }
    return 0;
}

std::vector<PaintView> paintedOf(const UserState& m, const Window& window)
{
    std::vector<PaintView> painted;
    if (window.state == ShowState::Minimized) return painted;
    Rect client = m.desktop.clientRect(window);
    for (const PaintOp& op : window.painted) {
        PaintView item;
        item.kind = op.kind;
        item.rect = {op.rect.left + client.left, op.rect.top + client.top,
                     op.rect.right + client.left, op.rect.bottom + client.top};
        item.text = op.text;
        item.format = op.format;
        item.icon = iconOf(m, op.icon);
        item.textColour = op.textColour;
        item.backColour = op.backColour;
        item.opaque = op.opaque;
        item.iconTitleFont = op.iconTitleFont;
        painted.push_back(std::move(item));
    }
    return painted;
}

// The window's own scroll bars that show.
void scrollBarsOf(const Window& window, std::optional<ScrollBarView>& vertical,
                  std::optional<ScrollBarView>& horizontal)
{
    if (window.style & WS_VSCROLL) vertical = window.verticalScroll;
    if (window.style & WS_HSCROLL) horizontal = window.horizontalScroll;
}

// What a window is: its module, caption, place, show state, scroll bars and its host window's
// facts.
void describeWindow(const UserState& m, const Window& window, WindowView& view)
{
    view.handle = window.handle;
    view.module = window.windowClass ? window.windowClass->module->path : "";
    view.caption = window.caption;
    view.state = window.state;
    view.visible = window.visible;
    view.enabled = window.enabled;
    view.active = m.desktop.active() == window.handle;
    view.rect = m.desktop.windowRect(window);
    view.normalRect = window.normal;
    view.style = window.style;
    view.owner = window.owner;
    view.hostClient = window.hostClient;
    view.hostFrame = window.hostFrame;
    view.fullscreen = window.fullscreen;
    view.modal = window.hostModal;
    view.placedByAnotherAt = window.placedByAnotherAt;
    scrollBarsOf(window, view.verticalBar, view.horizontalBar);
}

// A message box's or a dialog box's text, icon and buttons, and whether it waits for the user.
void describeBox(const BoxState& box, WindowView& view)
{
    view.kind = box.isDialog ? WindowKind::Dialog : WindowKind::MessageBox;
    view.waitsForUser = box.modal && !box.ended;
    view.boxText = box.text;
    view.boxIcon = box.icon;
    for (int id : box.buttons) view.buttons.push_back(buttonName(id));
}

// One control of a window, as the view of its parent shows it.
ControlView controlViewOf(const UserState& m, const Window& window, const Window& control,
                          bool parentActive)
{
    ControlView item;
    item.className = control.windowClass ? control.windowClass->name : "";
    item.text = control.caption;
    item.id = int16_t(control.controlId);
    item.style = control.style;
    item.rect = m.desktop.windowRect(control);
    item.icon = iconOf(m, control.controlIcon);
    // A child window without an icon of its own shows its class's when it is minimized.
    if (!item.icon && control.windowClass) item.icon = iconOf(m, control.windowClass->wc.hIcon);
    item.handle = control.handle;
    item.visible = control.visible;
    item.checked = control.checked;
    item.focused = window.box && window.box->focused == control.handle;
    item.listItems = control.listItems;
    item.listSelection = control.listSelection;
    item.state = control.state;
    item.active = parentActive && control.handle == topCaptionedChild(m, window);
    item.painted = paintedOf(m, control);
    scrollBarsOf(control, item.verticalBar, item.horizontalBar);
    return item;
}

WindowView viewOf(const UserState& m, const Window& window)
{
    WindowView view;
    describeWindow(m, window, view);
    if (window.box) describeBox(*window.box, view);
    for (HWND child : window.children) {
        const Window* control = m.desktop.find(child);
        if (!control) continue;
        ControlView item = controlViewOf(m, window, *control, view.active);
        // A dialog box's buttons are its BUTTON controls.
        if (window.box && window.box->isDialog && item.className == "BUTTON")
            view.buttons.push_back(item.text);
        view.controls.push_back(std::move(item));
    }
    if (window.menuBar)
        for (const MenuItemView& entry : m.menus.view(window.menuBar))
            view.menuBar.push_back(entry.text);
    if (window.windowClass) view.classIcon = iconOf(m, window.windowClass->wc.hIcon);
    if (window.hostIcon) view.classIcon = window.hostIcon;
    return view;
}

} // namespace

DesktopView Machine::desktop() const
{
    const MachineState& m = impl_->state;
    DesktopView view;
    // Before the machine is booted the size comes from the settings that wait to be applied.
    view.width = m.booted ? m.desktop.width() : m.pendingSettings.screenWidth;
    view.height = m.booted ? m.desktop.height() : m.pendingSettings.screenHeight;
    view.cursor = cursor();
    // Cut to 32 bits, so the time starts again at 0 after 2^32 milliseconds, about 49.7 days.
    view.timeMs = uint32_t(m.clock);
    for (HWND hwnd : m.desktop.zOrder())
        if (const Window* window = m.desktop.find(hwnd)) view.windows.push_back(viewOf(m, *window));
    return view;
}

// Null means that no menu was recorded for the window; an empty list means that one was shown
// without items. openMenu and chooseMenu write to the same entry, so the later of them counts.
std::optional<std::vector<MenuItemView>> Machine::lastShownMenu(uint16_t hwnd) const
{
    const MachineState& m = impl_->state;
    auto found = m.shownMenus.find(hwnd);
    if (found == m.shownMenus.end()) return std::nullopt;
    return found->second;
}

CursorShape Machine::cursor() const
{
    const MachineState& m = impl_->state;
    // The first test keeps a null cursor from matching a wait cursor that is itself null, which
    // would report Wait. The same holds for the arrow below.
    if (m.cursor && m.cursor == m.waitCursor) return CursorShape::Wait;
    if (m.cursor && m.cursor == m.arrowCursor) return CursorShape::Arrow;
    return CursorShape::Other;
}

ModuleRecord Machine::module(std::string_view moduleFileName) const
{
    const MachineState& m = impl_->state;
    // Records are looked up by the upper-case file name, so the caller's spelling does not matter.
    // An unknown module gives an empty record instead of an error.
    auto found = m.records.find(upperCased(moduleFileName));
    return found == m.records.end() ? ModuleRecord{} : found->second;
}

std::string Machine::currentDirectory() const
{
    return impl_->state.disk.currentDirectory();
}

} // namespace plat
