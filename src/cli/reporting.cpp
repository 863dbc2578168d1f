/*
 * Writes one line for an error or a failed expectation, both by way of report; a step that is done
 * writes nothing.
 */
#include "reporting.h"

#include "shown_text.h"

#include <iostream>

namespace cli {

namespace {

void report(std::ostream& err, std::string_view where, std::string_view kind,
            std::string_view message)
{
    // Standard output is flushed first, or buffered transcript lines could come out after the
    // message about a later step.
    std::cout.flush();
    if (!where.empty()) err << plat::shownText(where) << ": ";
    err << kind << ": " << plat::shownText(message) << '\n';
    err.flush();
}

} // namespace

void reportError(std::ostream& err, std::string_view where, std::string_view reason)
{
    report(err, where, "error", reason);
}

void reportOutcome(std::ostream& err, std::string_view where, const StepOutcome& outcome)
{
    switch (outcome.kind) {
    case StepOutcome::Kind::Done: return;
    case StepOutcome::Kind::Failed:
        report(err, where, "expectation failed", outcome.message);
        return;
    case StepOutcome::Kind::Error: report(err, where, "error", outcome.message); return;
    }
}

} // namespace cli
