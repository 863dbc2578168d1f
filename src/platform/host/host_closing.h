// How a host program asked to close at the end of the session is judged, round by round, while
// Windows still runs and the display stays managed. A program that shows a window of its own
// once it was asked (an editor's "Save changes?") is answering the person: it is waited for as
// long as it shows one, and never ended by force. When its last window of that kind has gone and
// the program still runs a while later, the person chose to keep it: it stays open. Only a
// program that shows nothing and does not end is ended: by the signals of closeSignalDue when the
// machine started it, else by cutting it off the display once SIGTERM would be due.
#pragma once

#include <chrono>
#include <cstdint>
#include <vector>

namespace plat {

// The person's answer is given this long to end the program (or to show the next question: a
// "Save as" box after "Save changes?") before the program counts as kept open.
constexpr std::chrono::milliseconds kAnswerGrace{2000};

struct ClosingProgram {
    using Clock = std::chrono::steady_clock;
    bool started = false; // the machine started it, and its signals end it
    Clock::time_point asked;
    bool answered = false; // it showed a window of its own since it was asked
    Clock::time_point lastShown;
    bool cutOff = false; // its connection to the display was ended
};

enum class ClosingVerdict {
    Wait,      // still closing, or asking the person
    CutOff,    // shows nothing and ignored the request: its connection is to be ended now
    Ended,     // it has gone
    StaysOpen, // the person kept it: the session goes on
};

// Takes in what this round saw (whether it shows a window of its own now, whether it has ended)
// and judges. The signals of a started program are sent elsewhere; it is never cut off here.
ClosingVerdict judgeClosing(ClosingProgram& program, bool showing, bool ended,
                            ClosingProgram::Clock::time_point now);

// A program closing at the end of the session: its process (0 when it is not known) and its
// windows on the display that were asked to close.
struct ClosingHostProgram {
    int pid = 0;
    std::vector<uint32_t> clients;
    ClosingProgram judged;
};

} // namespace plat
