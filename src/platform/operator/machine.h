// The operator's door into the machine: one Windows 3.x session whose programs run as tasks.
//
// The operator (a script or a person at a prompt) acts only while the machine is idle or a box
// waits for the user. Every action runs the machine until it is idle again, then returns. Nothing
// here reaches a program's globals: the operator clicks, chooses, waits and looks, as a user would.
#pragma once

#include "desktop_observer.h"
#include "host_applications.h"
#include "host_display.h"
#include "views.h"

#include <windows.h>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace plat {

// Machine settings, read at boot.
struct MachineSettings {
    int versionMajor = 3;
    int versionMinor = 10;
    int screenWidth = 640;
    int screenHeight = 480;
    std::string windowsDirectory = "C:\\WINDOWS";
    // Drive Z: as the host's file system. Only a machine on a real display has it; the simulated
    // machine stays within its world, where Z: is a drive like any other.
    bool hostDriveZ = false;
    // The DOS PATH: the folders WinExec looks in for a bare name after the current, the Windows
    // and the system directory, separated by ';'.
    std::string dosPath;
    // On a display, the host's own search path ($PATH), whose folders follow the DOS PATH's as
    // Z: paths.
    std::string hostSearchPath;
    // On a display, the host user's home folder ($HOME), which the DOS environment gives as a
    // Z: path in HOME.
    std::string hostHome;
};

// A program built into this binary, which a program file names with `builtin=NAME`.
struct BuiltinProgram {
    std::string name;
    TASKMAIN entry = nullptr;
    LPRESOURCETABLE resources = nullptr;
};

// The result of an operator action: empty when it was done, else why it was not.
struct Outcome {
    std::string error;
    explicit operator bool() const { return error.empty(); }
    static Outcome failure(std::string why) { return Outcome{std::move(why)}; }
};

// Each line of the session's transcript: programs started and ended, boxes as they open, time
// as it passes, and warnings of the machine (a WIN.INI that could not be written).
using TranscriptSink = std::function<void(std::string_view line)>;

// What the operator may know of the programs that ran.
struct ModuleRecord {
    int started = 0; // successful starts since the last boot
    int running = 0;
    std::optional<int> lastExitCode;
    std::string lastStartedIn; // the DOS drive and directory the last start inherited
};

class Machine {
  public:
    // drivesRoot holds one folder per DOS drive (drivesRoot/C is C:\).
    Machine(std::filesystem::path drivesRoot, MachineSettings settings,
            std::vector<BuiltinProgram> builtins, TranscriptSink transcript);
    ~Machine();
    Machine(const Machine&) = delete;
    Machine& operator=(const Machine&) = delete;

    // The world, at any time.
    void setSettings(const MachineSettings& settings); // from the next boot on
    const MachineSettings& settings() const;
    Outcome writeFile(std::string_view dosPath, std::string_view contents);
    Outcome removeFile(std::string_view dosPath);
    Outcome readFile(std::string_view dosPath, std::string& contents) const;
    // WriteProfileString as a program would call it; a null key removes the section, a null
    // value the key.
    Outcome profileWrite(std::string_view section, std::optional<std::string_view> key,
                         std::optional<std::string_view> value);
    // GetProfileString with a buffer large enough for any value; nullopt for a missing key.
    std::optional<std::string> profileRead(std::string_view section, std::string_view key);
    std::vector<std::string> profileKeys(std::string_view section); // in file order
    bool profileHasSection(std::string_view section);
    bool hasDirectory(std::string_view dosPath); // a folder of the simulated disk (or of Z:)
    // WIN.INI as it stands in the file (the machine's changes made durable first).
    Outcome profileText(std::string& text);
    std::string profilePath() const; // the DOS path of WIN.INI

    // The session.
    bool booted() const;
    void boot();
    // WinExec(path, SW_SHOWNORMAL) on the user's behalf; the result of WinExec.
    // The user starts a program as Program Manager starts an item: from its working directory,
    // or without one from the program's own directory (a name without a directory is started
    // from the current one). 3 when the working directory is not there.
    UINT start(std::string_view commandLine, std::string_view workingDirectory = {});
    // Asks every task whether it may end; stops early at a box that waits for the user, and
    // goes on with the next answer. True once the session has ended.
    bool endSession();
    // True while every task has agreed and the host programs close on the display (a program
    // may ask the person first); the display's rounds end the session or call its end off.
    bool closingHostPrograms() const;

    // A box that waits for the user, and its buttons.
    std::optional<WindowView> topBox() const;
    // Presses a button of the top-most box: "Yes", "No", "OK", "Cancel" or a command id.
    Outcome answer(std::string_view button);

    // The user's hand on a window (a top-level window's handle). A program may end the session
    // in answer (Program Manager's Close, once its question is answered OK): the session's end
    // then goes on as in endSession(), up to a box that waits for the user, and booted() tells
    // whether Windows ended.
    Outcome openMenu(uint16_t hwnd, std::optional<std::string_view> item);
    Outcome openIcon(uint16_t hwnd);
    Outcome minimize(uint16_t hwnd);
    Outcome maximize(uint16_t hwnd);
    Outcome restore(uint16_t hwnd);
    Outcome activate(uint16_t hwnd);
    Outcome close(uint16_t hwnd);
    Outcome move(uint16_t hwnd, Rect rect);

    // Inside a program's window, as the user's mouse and keys reach it.
    // Opens the pop-up menu TITLE of the window's menu bar and chooses ITEM (texts as read,
    // without '&'), or without ITEM closes it again; the pop-up is what lastShownMenu gives from
    // then on.
    Outcome chooseMenu(uint16_t hwnd, std::string_view title, std::optional<std::string_view> item);
    // A click, or a double click, at a screen point of the window: the deepest visible child
    // window there takes it, in its own client coordinates.
    Outcome click(uint16_t hwnd, int x, int y, bool twice);
    // The thumb of a window's own scroll bar (or of a child's) taken at x, y, where it stood for
    // the position `from`, and dragged to toX, toY: the program hears of each place it comes to
    // (SB_THUMBTRACK), and once it is let go there, of the position it came to
    // (SB_THUMBPOSITION). scrollThumbAt gives the position of the thumb under the point, nullopt
    // where there is none.
    std::optional<int> scrollThumbAt(uint16_t hwnd, int x, int y) const;
    Outcome dragScrollThumb(uint16_t hwnd, int x, int y, int toX, int toY, int from, bool letGo);
    // A double click on what a child window painted with that text: the icon above the text,
    // or the text itself (Program Manager's items). As a person would, it first scrolls a child
    // window that has a vertical scroll bar until the item shows whole: from the item's row
    // when part of it shows, else through the whole child from its top. It fails when no
    // scrolling shows the item whole.
    Outcome openItem(uint16_t hwnd, std::string_view title);
    // A key (Enter, Esc, Tab, Left, Up, Right, Down, Delete, F6, with Ctrl+ in front for the
    // Ctrl key held) to the window that has the focus inside hwnd, else to hwnd. In a dialog
    // box, Tab and Shift+Tab move the focus among its controls and Space clicks the check box
    // that has it.
    Outcome pressKey(uint16_t hwnd, std::string_view key);
    // Into the top-most box: types TEXT into its edit control (the one after the label LABEL,
    // else the one that has the focus, else the first), or clicks the check box LABEL.
    Outcome typeText(std::optional<std::string_view> label, std::string_view text);
    Outcome clickCheckBox(std::string_view label);
    // Ctrl+Esc, or a double click on the desktop: the Task List, run by the active window's
    // program (a window of the machine's own programs when the active one is a host window).
    Outcome openTaskList();
    // Selects the line of the top-most box's list box that reads TEXT.
    Outcome selectListItem(std::string_view text);

    // Lets virtual time pass: ms milliseconds, or with nullopt until no timer is left (at most
    // 60000 ms). Stops early when a box waits for the user.
    void wait(std::optional<uint32_t> ms);
    uint32_t now() const;

    // A machine on a real display keeps the real clock: the display moves time on to `ms`
    // (the milliseconds since boot), firing every timer that falls due by then, also while a box
    // waits for the user, as a box's modal loop goes on delivering them. Nothing is written to
    // the transcript for it.
    void advanceClock(uint32_t ms);
    // When the next timer falls due, in milliseconds since boot; nullopt when none is set.
    std::optional<uint32_t> nextTimerDue() const;
    // Told of every change to the desktop from then on (nullptr: none). The observer must
    // outlive the machine or be taken away first.
    void setDesktopObserver(DesktopObserver* observer);

    // Host programs, on a display that has them (nullptr: none, the default). A display tells
    // the machine of each host window it takes in, changes and loses; each returns once the
    // machine is idle again.
    void setHostDisplay(HostDisplay* display);
    uint16_t adoptHostWindow(const HostWindowInfo& window); // its handle; 0 when not taken
    void changeHostWindow(uint32_t client, const HostWindowChange& change);
    void hostWindowGone(uint32_t client);
    // False while the host program started with this instance runs without a window yet; true
    // once one came, once it ended, and for any other start: the operator's start of a program
    // on a display waits for this, as a person waits for the window to come.
    bool startShown(uint16_t instance);
    // Called by the display between its rounds: asks the host windows that were closed, takes in
    // the processes that ended (their tasks end with them), sends the signals now due to those
    // asked to close, and once Windows has ended ends its host programs. True when the machine
    // changed.
    bool serviceHostPrograms();
    // The end of the host programs: every host window is asked to close, and every process the
    // machine started is ended (SIGTERM after 2 s, SIGKILL after 5 s). Returns once all are gone.
    void endHostPrograms();

    // Where the host's applications come from on a display (readHostApplications over the host's
    // desktop entries): asked at each boot, for Program Manager's group of them. Empty by
    // default: none.
    using HostApplicationSource = std::function<std::vector<HostApplication>()>;
    void setHostApplicationSource(HostApplicationSource source);
    // What reads an application's icon from its files (readHostIcon), when Program Manager first
    // draws it: an icon that is never shown is never read. Empty by default: no icons.
    using HostIconReader =
        std::function<IconReading(const std::vector<std::filesystem::path>& files)>;
    void setHostIconReader(HostIconReader reader);

    // Looking.
    DesktopView desktop() const;
    // The system menu of a window as it was shown the last time it was opened (nullopt: never).
    std::optional<std::vector<MenuItemView>> lastShownMenu(uint16_t hwnd) const;
    CursorShape cursor() const;
    ModuleRecord module(std::string_view moduleFileName) const; // by full file name, any case
    std::string currentDirectory() const;                       // e.g. C:\DORVALET

  private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

} // namespace plat
