/*
 * Judges a closing program from its remembered state, in a fixed order: ended, showing a window,
 * the grace after an answer, and last the cut-off.
 */
#include "host_closing.h"

#include "host_process.h"

namespace plat {

ClosingVerdict judgeClosing(ClosingProgram& program, bool showing, bool ended,
                            ClosingProgram::Clock::time_point now)
{
    if (ended) return ClosingVerdict::Ended;
    if (showing) {
        program.answered = true;
        program.lastShown = now;
        return ClosingVerdict::Wait;
    }
    if (program.answered)
        return now - program.lastShown < kAnswerGrace ? ClosingVerdict::Wait
                                                      : ClosingVerdict::StaysOpen;
    // cutOff makes this verdict come once; later rounds wait for the program to end.
    if (!program.started && !program.cutOff && now - program.asked >= kTerminateAfter) {
        program.cutOff = true;
        return ClosingVerdict::CutOff;
    }
    return ClosingVerdict::Wait;
}

} // namespace plat
