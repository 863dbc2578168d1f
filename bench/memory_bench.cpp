// The peak memory of `dorvalet run` on the round trip of a desktop of 256 windows
// (roundtrip-256.dvs), as the system counted it for that process; peak_rss starts it.
#include "bench_world.h"

#include <benchmark/benchmark.h>

#include <cstdio>

namespace bench {

namespace {

// The peak resident set of the round trip in KiB; the run must pass.
long peakOfRoundTrip()
{
    std::string command = std::string("'") + PEAK_RSS_COMMAND + "' '" + DORVALET_COMMAND +
                          "' run '" + ROUNDTRIP_SCRIPT + "'";
    FILE* output = popen(command.c_str(), "r");
    if (!output) fail("cannot start " + command);
    long peak = -1;
    if (std::fscanf(output, "%ld", &peak) != 1) peak = -1;
    int status = pclose(output);
    if (status != 0 || peak < 0)
        fail("the round trip " + std::string(ROUNDTRIP_SCRIPT) + " did not pass");
    return peak;
}

void RoundTripMemory(benchmark::State& state)
{
    long peak = 0;
    for (auto _ : state) peak = peakOfRoundTrip();
    state.counters["peak_rss_mib"] = double(peak) / 1024.0;
}

} // namespace

BENCHMARK(RoundTripMemory)->Iterations(1)->UseRealTime()->Unit(benchmark::kMillisecond);

} // namespace bench
