// Host programs on a real display: the door between the machine and the window manager of the
// display it runs on. The machine starts the programs of drive Z: and ends them; it asks the
// display to ask a window to close. The display tells the machine of every top-level window of a
// host program (made, changed, gone).
//
// On the simulated machine there is no host display, and drive Z: does not exist.
#pragma once

#include "host_frame.h"
#include "views.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace plat {

// A top-level window of a host program, as the window manager found it when it asked to be
// shown for the first time: all of it the client's own, which the machine frames
// (host_frame.h).
struct HostWindowInfo {
    uint32_t client = 0; // the X window
    // The process the X server knows for the client's local connection, 0 when it knows none:
    // the machine takes it only once the host confirms it (process_proof.h).
    int pid = 0;
    // The client's connection, as the display numbers them (0: unknown), and when it showed its
    // first top-level window, in nanoseconds of the host's boot clock (0: unknown).
    uint64_t connection = 0;
    uint64_t connectionSince = 0;
    // Its program, for the platform's own tests; empty: the machine reads it off the process.
    std::filesystem::path executable;
    std::string title; // in Windows-1252
    // Where its program asked its client to stand on the screen (its X window's outer top-left
    // corner), and the gravity that position is meant by; nullopt: anywhere.
    std::optional<ScreenPoint> clientPosition;
    HostGravity gravity = HostGravity::NorthWest;
    int clientBorder = 0; // the border of its X window, which the frame takes the place of
    int clientWidth = 0;  // the client area the program asked for; 0 when the window has gone
    int clientHeight = 0;
    ClientSizeHints sizeHints;
    bool iconic = false;           // the program asked to start as an icon
    std::optional<IconImage> icon; // its _NET_WM_ICON, 32 x 32, when it has one
    // A dialog of its program (WM_TRANSIENT_FOR, or a dialog's window type): owned by the window
    // it is transient for when that is a host window, framed as a dialog, and of the dialog
    // class, so that it is no top-level window of a program of its own.
    bool dialog = false;
    uint32_t owner = 0;       // the X window it is transient for, 0 for none
    bool undecorated = false; // it draws its own title bar and asks for no decorations
    bool fullscreen = false;  // its _NET_WM_STATE asks for the whole screen
    bool maximized = false;   // its _NET_WM_STATE asks to be maximized
    bool modal = false;       // a dialog whose _NET_WM_STATE says its owner waits for it
    // Its _NET_STARTUP_ID: the DESKTOP_STARTUP_ID of the start it came from, which toolkits and
    // single-instance programs pass on to the process that shows the window; empty: none.
    std::string startupId;
};

// A host window as the display knows it: its X window and the process that made it (0 when
// that could not be found).
struct HostClient {
    uint32_t client = 0;
    int pid = 0;
};

// The display's side: windows only. The machine starts and ends the processes itself.
class HostDisplay {
  public:
    virtual ~HostDisplay() = default;
    // The display's name (":1"), the DISPLAY of the programs the machine starts.
    virtual std::string name() const = 0;
    // True once the display has gone away: nothing can be asked there any more.
    virtual bool lost() const = 0;
    // Asks the client to close as a window manager asks (WM_DELETE_WINDOW); false when the
    // client does not take part in that protocol.
    virtual bool askToClose(uint32_t client) = 0;
    // True while the program of a window asked to close shows a window it mapped since then: its
    // question to the person ("Save changes?"), which the end of the session waits for.
    virtual bool showsQuestion(uint32_t client) = 0;
    // Ends the client's connection to the server: the end of a window that cannot be asked, of a
    // program that the machine did not start.
    virtual void disconnect(uint32_t client) = 0;
    // Every host window the display took in, which it forgets: the session's end closes them all.
    virtual std::vector<HostClient> takeHostWindows() = 0;
    // While the machine waits for host programs to end: the display sends what it holds and reads
    // and drops what comes, so that the server never waits for it.
    virtual void idle() = 0;
};

// How a host window changed on the display, by its program's doing.
struct HostWindowChange {
    std::optional<std::string> title;     // a new title, in Windows-1252
    std::optional<ClientSize> clientSize; // the program resized its client
    std::optional<bool> withdrawn; // the program hid (true) or showed again (false) its window
    bool iconic = false;           // shown again, it asks to be an icon (WM_HINTS)
    std::optional<ClientSizeHints> sizeHints; // its size hints changed
    std::optional<bool> fullscreen;           // it asked for the whole screen, or to leave it
};

} // namespace plat
