#include "user_commands.h"

#include "user_state.h"

namespace plat {
namespace {

bool captionOffers(const Window& window, UINT command)
{
    // A host program that draws its own title bar shows its buttons there, those its style names.
    const bool ownTitleBar = window.hostClient && window.hostFrame == HostFrameKind::Border;
    if (window.state == ShowState::Minimized ||
        ((window.style & WS_CAPTION) != WS_CAPTION && !ownTitleBar))
        return false;
    const bool maximized = window.state == ShowState::Maximized;
    switch (command) {
    case SC_MINIMIZE: return (window.style & WS_MINIMIZEBOX) != 0;
    // The maximize button becomes the restore button while the window is maximized.
    case SC_MAXIMIZE: return (window.style & WS_MAXIMIZEBOX) && !maximized;
    case SC_RESTORE: return (window.style & WS_MAXIMIZEBOX) && maximized;
    }
    return false;
}

bool systemMenuOffers(const Window& window, UINT command)
{
    UserState& m = userState();
    // The menu as the person would find it opened now, its items grayed for the window's state.
    HMENU menu = GetSystemMenu(window.handle, FALSE);
    if (!menu) return false;
    m.menus.updateSystemMenu(menu, window.state);
    const MenuItem* item = m.menus.item(menu, command, MF_BYCOMMAND);
    return item && !(item->flags & (MF_GRAYED | MF_DISABLED));
}

// Whether the command would leave the window as it is.
bool changesNothing(const Window& window, UINT command)
{
    switch (command) {
    case SC_MINIMIZE: return window.state == ShowState::Minimized;
    case SC_MAXIMIZE: return window.state == ShowState::Maximized;
    case SC_RESTORE: return window.state == ShowState::Normal;
    }
    return false;
}

const char* commandName(UINT command)
{
    switch (command) {
    case SC_MINIMIZE: return "Minimize";
    case SC_MAXIMIZE: return "Maximize";
    case SC_RESTORE: return "Restore";
    }
    return "that command";
}

} // namespace

bool windowOffers(const Window& window, UINT command)
{
    if (command == SC_RESTORE && window.state == ShowState::Minimized) return true;
    return captionOffers(window, command) || systemMenuOffers(window, command);
}

std::string refusalOf(const Window& window, UINT command)
{
    // Close is every window's own to answer (a box without Cancel ignores it).
    if (command != SC_MINIMIZE && command != SC_MAXIMIZE && command != SC_RESTORE) return "";
    if (changesNothing(window, command) || windowOffers(window, command)) return "";
    const char* place = window.state == ShowState::Minimized
                            ? "the icon's system menu has no such item"
                            : "its caption has no such button and its system menu no such item";
    return "the window \"" + window.caption + "\" offers no " + commandName(command) + ": " + place;
}

} // namespace plat
