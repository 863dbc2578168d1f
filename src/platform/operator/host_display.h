// Host programs on a real display: the door between the machine and the window manager of the
// display it runs on. The machine asks the display to start a program of drive Z: and to wait for
// its first window; the display tells the machine of every top-level window of a host program
// (made, changed, gone) and of every host process that ends.
//
// On the simulated machine there is no host display, and drive Z: does not exist.
#pragma once

#include "views.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace plat {

// The smallest and largest frame a host window takes, from its program's size hints.
struct SizeLimits {
    int minWidth = 0;
    int minHeight = 0;
    int maxWidth = 0; // 0: no limit
    int maxHeight = 0;
};

// A top-level window of a host program, as the window manager found it when it asked to be
// shown for the first time.
struct HostWindowInfo {
    uint32_t client = 0;              // the X window
    int pid = 0;                      // its process, 0 when it could not be found
    uint64_t pidStarted = 0;          // when that process started (/proc/PID/stat); 0: unknown
    std::filesystem::path executable; // the process's program, when it was found
    std::string title;                // in Windows-1252
    std::optional<Rect> frame;        // where its program asked to stand; nullopt: anywhere
    int clientWidth = 0;              // the client area the program asked for
    int clientHeight = 0;
    SizeLimits limits;
    bool iconic = false;           // the program asked to start as an icon
    std::optional<IconImage> icon; // its _NET_WM_ICON, 32 x 32, when it has one
};

// A host program to start, as WinExec resolved it.
struct HostProgramStart {
    std::filesystem::path program;
    std::vector<std::string> arguments;
    std::filesystem::path workingDirectory;
};

class HostDisplay {
  public:
    virtual ~HostDisplay() = default;
    // Starts the program; its process id, or 0 with the reason when it could not be started.
    virtual int startProgram(const HostProgramStart& start, std::string& error) = 0;
    // Inside WinExec, with the machine held: waits until the process's first top-level window
    // asks to be shown, the process ends, or 5 seconds pass. Gives back every new top-level
    // window of any host program that asked meanwhile, for the machine to take in at once.
    virtual std::vector<HostWindowInfo> awaitFirstWindow(int pid) = 0;
    // The user closes a host window: its program is asked as the window manager asks
    // (WM_DELETE_WINDOW), or ended when it cannot be asked.
    virtual void closeWindow(uint32_t client) = 0;
};

// How a host window changed on the display, by its program's doing.
struct HostWindowChange {
    std::optional<std::string> title; // a new title, in Windows-1252
    std::optional<Rect> frame;        // the program resized or moved itself
    std::optional<bool> withdrawn;    // the program hid (true) or showed again (false) its window
};

} // namespace plat
