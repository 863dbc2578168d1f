// The benchmarks' own programs, built into the benchmark binary like Dorvalet and the stand-in.
//
// FLOOR is the restore without Dorvalet: it starts each program of its plan hidden with WinExec,
// takes the window that the program opened (it stands on top), and then moves and shows every
// window as the plan says, in the same order as the restore. LOADER runs Dorvalet's own loading
// of the session section and nothing else, and times it.
#pragma once

#include "bench_world.h"

#include "machine.h"

#include <chrono>
#include <vector>

namespace bench {

// Dorvalet, Program Manager (which a world of the stand-in shell does not start), the stand-in,
// FLOOR and LOADER.
std::vector<plat::BuiltinProgram> benchPrograms();

// What FLOOR starts and places; set before it is started.
void setFloorPlan(std::vector<RecordedWindow> plan);

// What the last LOADER run measured: the time of one LoadSession, and the windows it kept.
struct LoadMeasure {
    std::chrono::nanoseconds elapsed{0};
    int kept = 0;
};
LoadMeasure lastLoad();

} // namespace bench
