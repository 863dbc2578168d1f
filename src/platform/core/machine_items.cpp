// The operator's door: a double click on an item that a child window painted (Program Manager's
// items), reached as a person reaches it: by scrolling the child until the item shows.
#include "modules.h"
#include "machine_impl.h"

#include <set>

namespace plat {
namespace {

bool inside(const Rect& outer, const Rect& inner)
{
    return inner.left >= outer.left && inner.top >= outer.top && inner.right <= outer.right &&
           inner.bottom <= outer.bottom;
}

Rect offsetBy(const Rect& r, const Rect& origin)
{
    return {r.left + origin.left, r.top + origin.top, r.right + origin.left, r.bottom + origin.top};
}

// An item as the child painted it, in screen coordinates: the icon above its title, or the title
// when it has no icon.
struct PaintedItem {
    HWND child = 0;
    Rect at;
    bool whole = false; // the whole of it lies in the child's client area
};

std::optional<PaintedItem> itemOf(const MachineState& m, const Window& child,
                                  std::string_view title)
{
    const Rect client = m.desktop.clientRect(child);
    for (const PaintOp& text : child.painted) {
        if (text.kind != PaintKind::Text || !equalFolded(text.text, title)) continue;
        Rect at = offsetBy(text.rect, client);
        for (const PaintOp& icon : child.painted)
            if (icon.kind == PaintKind::Icon && icon.rect.bottom <= text.rect.top &&
                icon.rect.left < text.rect.right && icon.rect.right > text.rect.left)
                at = offsetBy(icon.rect, client);
        return PaintedItem{child.handle, at, inside(client, at)};
    }
    return std::nullopt;
}

// The item in the top-most child that shows it, the children of the window taken top-most first
// as the user sees them.
std::optional<PaintedItem> findItem(const MachineState& m, const Window& window,
                                    std::string_view title)
{
    for (auto at = window.children.rbegin(); at != window.children.rend(); ++at) {
        const Window* child = m.desktop.find(*at);
        if (!child || !child->visible || child->state == ShowState::Minimized) continue;
        if (std::optional<PaintedItem> item = itemOf(m, *child, title)) return item;
    }
    return std::nullopt;
}

bool scrolls(const Window& child)
{
    return child.visible && child.state != ShowState::Minimized && (child.style & WS_VSCROLL);
}

} // namespace

Outcome Machine::openItem(uint16_t hwnd, std::string_view title)
{
    MachineState& m = impl_->state;
    Window* window = nullptr;
    if (Outcome reach = impl_->userCanReach(hwnd, window); !reach) return reach;
    const std::string caption = window->caption;
    // One step of the search: scrolls the child one way and tells whether its thumb moved, which
    // is what ends every search (a range is finite).
    const auto scrolled = [&](HWND child, WPARAM code, int position = 0) {
        const Window* scrolling = m.desktop.find(child);
        if (!scrolling) return false;
        const int before = scrolling->verticalScroll.position;
        impl_->scrollBy(child, SB_VERT, code, position);
        scrolling = m.desktop.find(child);
        return scrolling && scrolling->verticalScroll.position != before;
    };
    const auto shownInPart = [&](const std::string& child) {
        return Outcome::failure("the item " + std::string(title) + " lies outside its window \"" +
                                child + "\", and scrolling does not show it whole");
    };
    const auto gone = [&] { return Outcome::failure("the window \"" + caption + "\" went away"); };
    std::set<HWND> searched;
    std::optional<WPARAM> towards; // once part of the item shows, the way to the rest of it
    std::string seenIn;            // the child that showed part of it
    for (;;) {
        window = m.desktop.find(hwnd);
        if (!window) return gone();
        const std::optional<PaintedItem> item = findItem(m, *window, title);
        if (item && item->whole)
            return click(hwnd, (item->at.left + item->at.right) / 2,
                         (item->at.top + item->at.bottom) / 2, true);
        // Scrolled past the part that showed, a line at a time: no place shows it whole.
        if (!item && towards) return shownInPart(seenIn);
        if (item) {
            const Window* child = m.desktop.find(item->child);
            const Rect client = m.desktop.clientRect(*child);
            seenIn = child->caption;
            if (!towards) towards = item->at.top < client.top ? SB_LINEUP : SB_LINEDOWN;
            if (scrolls(*child) && scrolled(item->child, *towards)) continue;
            return shownInPart(seenIn);
        }
        // Not shown: the next child that scrolls is looked through from its top, a page at a
        // time.
        HWND next = 0;
        for (auto at = window->children.rbegin(); at != window->children.rend() && !next; ++at)
            if (const Window* child = m.desktop.find(*at);
                child && scrolls(*child) && !searched.count(*at))
                next = *at;
        if (!next) break;
        searched.insert(next);
        const int top = m.desktop.find(next)->verticalScroll.minimum;
        scrolled(next, SB_THUMBPOSITION, top);
        for (;;) {
            window = m.desktop.find(hwnd);
            if (!window) return gone();
            if (findItem(m, *window, title) || !scrolled(next, SB_PAGEDOWN)) break;
        }
    }
    return Outcome::failure("no item " + std::string(title) + " shows in \"" + caption + "\"");
}

} // namespace plat
