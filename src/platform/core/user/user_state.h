// USER's state: the desktop and its windows, the menus, the timers, the focus and the cursors,
// the icons handed out, and an end of the session in progress.
#pragma once

#include "desktop.h"
#include "handles.h"
#include "host_closing.h"
#include "menus.h"
#include "modules.h"
#include "task.h"
#include "timers.h"

#include <functional>
#include <map>
#include <optional>
#include <vector>

namespace plat {

// The end of a Windows session in progress: the query goes to one window at a time, and may
// wait at a box for the user.
struct EndSessionProcedure {
    std::vector<HWND> windows; // every task's top-level windows, top-most first
    std::size_t next = 0;
    std::vector<HWND> agreed;
    SentMessagePtr pending;
    HWND pendingWindow = 0;
    // The window asked could not make its box: no answer came from the person.
    bool boxNotMade = false;
    // The end was asked for again while this one waited: it ends at once (Machine::endSession).
    bool askedAgain = false;
    // The task that asked for the end (ExitWindows) waits on this as on the answer to a message:
    // it is answered when the session goes on. Null when the user asked.
    SentMessagePtr caller;
    // Every task agreed, and the host programs are closing on the display (host_session_end.h).
    bool hostsClosing = false;
    std::vector<ClosingHostProgram> closingHosts;
};

struct UserState {
    explicit UserState(HandleAllocator& handles) : desktop(handles), menus(handles) {}

    Desktop desktop;
    MenuTable menus;
    TimerTable timers;

    Module* userModule = nullptr;
    HCURSOR arrowCursor = 0;
    HCURSOR waitCursor = 0;
    HCURSOR cursor = 0;
    HICON applicationIcon = 0;
    HWND focus = 0;           // the window that takes the keys
    bool controlDown = false; // while the operator's key is pressed with Ctrl
    HGDIOBJ stockObjects[5] = {};
    std::map<HICON, IconImage> icons;
    // Icons handed out whose image is read when they are first drawn (the host's applications'):
    // the reading gives the image, or nothing for the generic icon.
    std::map<HICON, std::function<std::optional<IconImage>()>> iconsToRead;
    std::map<HFONT, bool> fonts; // true for the icon title font, false for the system font
    std::map<HWND, std::vector<MenuItemView>> shownMenus;
    std::optional<EndSessionProcedure> endSession;
};

// USER's part of the machine of this process.
UserState& userState();

} // namespace plat
