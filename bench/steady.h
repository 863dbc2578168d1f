// The figures that the save's target compares are each the least of many repetitions.
//
// On a busy machine other work slows the disk and the CPU in spells of a second or more, which
// fall on some repetitions and not on others: the median of five then moves by half from one run
// to the next. What the code itself costs is what the quietest repetition shows, since anything
// else only adds to it; fifteen repetitions, shuffled among the others, give each figure enough
// chances at a quiet spell.
#pragma once

#include <benchmark/benchmark.h>

#include <algorithm>
#include <vector>

namespace bench {

inline constexpr int kSteadyRepetitions = 15;

inline double least(const std::vector<double>& values)
{
    return values.empty() ? 0.0 : *std::min_element(values.begin(), values.end());
}

// Whatever repetitions the command line asks for, these run kSteadyRepetitions times and report
// the aggregate "least" besides the median.
inline void steady(benchmark::internal::Benchmark* benchmark)
{
    benchmark->Repetitions(kSteadyRepetitions)->ComputeStatistics("least", least);
}

} // namespace bench
