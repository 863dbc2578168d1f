/*
 * Plays a built-in script on a simulated Windows machine, saves the session, boots again and
 * checks that the desktop came back. runDemo picks the world, hands kDayOne and then
 * kSaveAndDayTwo to one Demo, and takes a snapshot of the desktop after each. Both runs must go
 * through the same Session, since the second boot has to find what the first day left behind.
 * sameDesktop then reduces the two snapshots to Placed records and compares them; a difference
 * gives the failing exit status.
 */
#include "demo.h"

#include "exit_codes.h"
#include "listing.h"
#include "picture/desktop_svg.h"
#include "reporting.h"
#include "session.h"
#include "session_script.h"
#include "world.h"
#include "world_folder.h"

#include <algorithm>
#include <fstream>
#include <iostream>
#include <vector>

namespace cli {

namespace {

// Day one: a desktop of several programs, one maximized, one minimized, two windows of one
// program (Notepad started twice), and Dorvalet, which Windows starts from load=.
constexpr const char* kDayOne[] = {
    "boot",
    "wait",
    "start C:\\APPS\\CALC.EXE",
    "move C:\\APPS\\CALC.EXE 400 20 620 240",
    "start C:\\APPS\\CARDFILE.EXE",
    "minimize C:\\APPS\\CARDFILE.EXE",
    "start C:\\APPS\\WRITE.EXE",
    "maximize C:\\APPS\\WRITE.EXE",
    "start C:\\WINDOWS\\NOTEPAD.EXE",
    "move C:\\WINDOWS\\NOTEPAD.EXE 30 40 350 260",
    "start C:\\WINDOWS\\NOTEPAD.EXE",
    "move C:\\WINDOWS\\NOTEPAD.EXE 120 150 500 400",
};

// The end of the session, saved; then the next day's start.
constexpr const char* kSaveAndDayTwo[] = {
    "end-session",
    "expect box Dorvalet \"Save this session?\"",
    "answer Yes",
    "profile-print Dorvalet",
    "boot",
    "wait",
    "expect cursor arrow",
};

// What must come back: every window's program, caption, state and rectangle, and the order of
// the windows that are not icons (an icon's place in the Z-order is not recorded).
struct Placed {
    std::string module, caption;
    plat::ShowState state;
    bool visible;
    plat::Rect rect;
    bool operator<(const Placed& other) const { return key() < other.key(); }
    bool operator==(const Placed& other) const { return key() == other.key(); }
    // One string of all five fields serves both operators, so that sorting, searching and equality
    // agree on which windows are the same. A field left out here would be left out of the whole
    // comparison.
    std::string key() const
    {
        return module + "|" + caption + "|" + std::string(showStateName(state)) + "|" +
               (visible ? "v" : "h") + "|" + rectText(rect);
    }
};

// Keeps the order of desktop.windows, which sameDesktop relies on when it compares the order of
// the windows that are not icons. Windows of another kind than Program, such as boxes, are passed
// over.
std::vector<Placed> placedWindows(const plat::DesktopView& desktop, bool iconsToo)
{
    std::vector<Placed> windows;
    for (const plat::WindowView& w : desktop.windows) {
        if (w.kind != plat::WindowKind::Program) continue;
        if (!iconsToo && w.state == plat::ShowState::Minimized) continue;
        windows.push_back({w.module, w.caption, w.state, w.visible, w.rect});
    }
    return windows;
}

class Demo {
  public:
    Demo(const std::filesystem::path& world, plat::MachineSettings settings)
        : session_(world, std::move(settings), std::cout)
    {
    }

    // Stops at the first line that is not Done, so that later lines do not run on a desktop they
    // were not written for.
    bool run(const char* const* lines, std::size_t count)
    {
        for (std::size_t i = 0; i < count; ++i) {
            // Each line is parsed as a script of its own, so a good one has its step at the front;
            // steps is read only when there are no errors.
            Script script = parseScript("demo", lines[i]);
            std::cout << "> " << lines[i] << '\n';
            StepOutcome outcome = script.errors.empty()
                                      ? session_.perform(script.steps.front().parsed)
                                      : StepOutcome::error(script.errors.front().reason);
            if (outcome.kind != StepOutcome::Kind::Done) {
                reportOutcome(std::cerr, "demo", outcome);
                return false;
            }
        }
        return true;
    }

    // Returns the snapshot it printed, so that the caller still holds the first day's desktop
    // after the machine has booted again.
    plat::DesktopView show(const char* title)
    {
        plat::DesktopView desktop = session_.machine().desktop();
        std::cout << "\n" << title << ":\n";
        for (const std::string& line : desktopLines(desktop)) std::cout << "  " << line << '\n';
        std::cout << '\n';
        return desktop;
    }

  private:
    Session session_;
};

bool writePicture(const std::filesystem::path& file, const plat::DesktopView& desktop)
{
    std::ofstream out(file, std::ios::binary);
    out << picture::renderDesktopSvg(desktop);
    // Closing flushes the buffer, so a full disk may show only here; the stream is tested after
    // it.
    out.close();
    if (!out) reportError(std::cerr, "dorvalet demo", "cannot write " + file.string());
    return bool(out);
}

bool sameDesktop(const plat::DesktopView& before, const plat::DesktopView& after)
{
    // The full lists, icons included, are compared sorted, because the place of an icon in the
    // order is not kept.
    std::vector<Placed> saved = placedWindows(before, true), restored = placedWindows(after, true);
    std::sort(saved.begin(), saved.end());
    std::sort(restored.begin(), restored.end());
    // The second comparison is unsorted and without icons: two normal windows that changed places
    // pass the first test and fail this one.
    bool same = saved == restored && placedWindows(before, false) == placedWindows(after, false);
    if (!same) {
        std::cout << "The desktop did not come back as saved.\n";
        for (const Placed& window : saved)
            if (!std::binary_search(restored.begin(), restored.end(), window))
                std::cout << "  missing: " << window.module << " " << quoted(window.caption) << " "
                          << showStateName(window.state) << " " << rectText(window.rect) << '\n';
    }
    return same;
}

} // namespace

int runDemo(const DemoOptions& options)
{
    // Declared before demo and so destroyed after it: the folder's owner outlives the session that
    // works in it.
    TemporaryWorld temporary;
    std::filesystem::path world;
    std::string error;
    if (options.keep) {
        world = *options.keep;
        error = createWorld(world);
    } else {
        error = temporary.create();
        world = temporary.path();
    }
    plat::MachineSettings settings;
    if (error.empty()) error = loadSettings(world, settings);
    if (!error.empty()) {
        reportError(std::cerr, "dorvalet demo", error);
        return kExitBadCall;
    }

    Demo demo(world, settings);
    if (!demo.run(kDayOne, std::size(kDayOne))) return kExitFailed;
    plat::DesktopView before = demo.show("The desktop before the save");
    if (!demo.run(kSaveAndDayTwo, std::size(kSaveAndDayTwo))) return kExitFailed;
    plat::DesktopView after = demo.show("The desktop after the restore");

    // The pictures are written before the comparison, so that a desktop that came back wrong can
    // still be looked at.
    if (options.keep && (!writePicture(*options.keep / "before.svg", before) ||
                         !writePicture(*options.keep / "after.svg", after)))
        return kExitFailed;
    if (!sameDesktop(before, after)) return kExitFailed;
    std::cout << "The desktop came back as saved.\n";
    if (options.keep)
        std::cout << "The world and the pictures before.svg and after.svg are in "
                  << options.keep->string() << ".\n";
    return kExitHeld;
}

} // namespace cli
