// A host program asked to close at the end of the session, judged round by round: its question
// is waited for, the person may keep it open, and one that shows nothing is ended.
#include "host_closing.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using plat::ClosingVerdict;

// Plays tables of rounds against judgeClosing on a made-up timeline, so no real time passes and no
// program runs. One ClosingProgram lives through all rounds of a case, because a verdict depends
// on what earlier rounds saw, such as a question shown or a cut-off already given. The rounds of a
// case must therefore stand in order of time.
struct Round {
    int ms; // since it was asked; the grace counts from the last round that saw a question
    bool showing;
    bool ended;
    ClosingVerdict verdict;
};

struct Case {
    const char* name;
    // Decides what happens to a program that shows nothing: true still gives Wait at 9000 ms, as
    // signals end it, while false gives CutOff at 2000 ms.
    bool started;
    std::vector<Round> rounds;
};

constexpr bool kShows = true, kNothing = false, kEnded = true, kRuns = false;
constexpr ClosingVerdict kWait = ClosingVerdict::Wait, kCutOff = ClosingVerdict::CutOff,
                         kGone = ClosingVerdict::Ended, kKept = ClosingVerdict::StaysOpen;

TEST(HostClosing, QuestionsAreWaitedForAndOnlyProgramsThatShowNothingAreEnded)
{
    // The grace is 2000 ms and its end is inclusive. A question last seen at 500 ms gives Wait at
    // 2499 and StaysOpen at 2500; seen again at 2400, it moves that end to 4400.
    for (const Case& c : {
             Case{"it ends at once", true, {{100, kNothing, kEnded, kGone}}},
             Case{"a started program's signals end it",
                  true,
                  {{1000, kNothing, kRuns, kWait}, {9000, kNothing, kRuns, kWait}}},
             Case{"a program the machine did not start is cut off once, when SIGTERM would be due",
                  false,
                  {{1999, kNothing, kRuns, kWait},
                   {2000, kNothing, kRuns, kCutOff},
                   {3000, kNothing, kRuns, kWait},
                   {3100, kNothing, kEnded, kGone}}},
             Case{"its question is waited for however long it shows",
                  false,
                  {{500, kShows, kRuns, kWait},
                   {60000, kShows, kRuns, kWait},
                   {60100, kNothing, kEnded, kGone}}},
             Case{"the person kept it open",
                  true,
                  {{500, kShows, kRuns, kWait},
                   {1000, kNothing, kRuns, kWait},
                   {2499, kNothing, kRuns, kWait},
                   {2500, kNothing, kRuns, kKept}}},
             Case{"a second question within the grace is waited for too",
                  true,
                  {{500, kShows, kRuns, kWait},
                   {1000, kNothing, kRuns, kWait},
                   {2400, kShows, kRuns, kWait},
                   {3000, kNothing, kRuns, kWait},
                   {4399, kNothing, kRuns, kWait},
                   {4400, kNothing, kRuns, kKept}}},
         }) {
        plat::ClosingProgram program;
        program.started = c.started;
        // The clock's zero point serves as the moment of asking, since only the distance from it
        // matters.
        program.asked = plat::ClosingProgram::Clock::time_point{};
        for (const Round& round : c.rounds)
            EXPECT_EQ(plat::judgeClosing(program, round.showing, round.ended,
                                         program.asked + std::chrono::milliseconds(round.ms)),
                      round.verdict)
                << c.name << ", at " << round.ms << " ms";
    }
}

} // namespace
