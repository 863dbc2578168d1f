/*
 * Adds two programs to the machine's built-in ones. Their entry points take only the usual Windows
 * arguments, so data passes through two file-level variables: the plan is set before FLOOR starts,
 * and each LOADER run overwrites the measure that lastLoad() copies out.
 */
#include "bench_programs.h"

#include "builtins.h"
#include "session/load.h"

#include <windows.h>

namespace bench {

namespace {

std::vector<RecordedWindow> floorPlan;
LoadMeasure loadMeasure;

int PASCAL FloorMain(HINSTANCE, HINSTANCE, LPSTR, int)
{
    std::vector<HWND> found;
    found.reserve(floorPlan.size());
    for (const RecordedWindow& window : floorPlan) {
        // WinExec reports failure as a value below 32.
        if (WinExec(window.modulePath.c_str(), SW_HIDE) < 32)
            fail("FLOOR cannot start " + window.modulePath);
        // Taken before the next launch can cover it, so found[i] belongs to floorPlan[i].
        found.push_back(GetWindow(GetDesktopWindow(), GW_CHILD));
    }
    for (std::size_t i = 0; i < floorPlan.size(); ++i) {
        const RecordedWindow& window = floorPlan[i];
        const plat::Rect& r = window.rect;
        // A minimized entry is not moved: desktopOf() gives it a 32 by 32 rectangle, not a
        // window's normal size.
        if (window.showCmd != SW_SHOWMINNOACTIVE)
            MoveWindow(found[i], r.left, r.top, r.right - r.left, r.bottom - r.top, TRUE);
        ShowWindow(found[i], window.showCmd);
    }
    return 0;
}

int PASCAL LoaderMain(HINSTANCE, HINSTANCE, LPSTR, int)
{
    auto start = std::chrono::steady_clock::now();
    int kept = LoadSession();
    loadMeasure = {std::chrono::steady_clock::now() - start, kept};
    return 0;
}

} // namespace

// The command's own programs (Dorvalet, Program Manager and the stand-in), and the benchmark's.
std::vector<plat::BuiltinProgram> benchPrograms()
{
    std::vector<plat::BuiltinProgram> programs = cli::builtinPrograms();
    programs.push_back({"FLOOR", FloorMain, nullptr});
    programs.push_back({"LOADER", LoaderMain, nullptr});
    return programs;
}

void setFloorPlan(std::vector<RecordedWindow> plan)
{
    floorPlan = std::move(plan);
}

LoadMeasure lastLoad()
{
    return loadMeasure;
}

} // namespace bench
