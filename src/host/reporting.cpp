/*
 * Writes a step's error or failed expectation as one line of place, kind and message. Both public
 * reporters go through report, which escapes the place and the message with shownText, so a line
 * break inside a word cannot split the line.
 */
#include "reporting.h"

#include <iostream>

namespace host {

std::string shownText(std::string_view text)
{
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string shown;
    shown.reserve(text.size());
    for (char c : text) {
        // Where char is signed, a byte such as 0xE9 is negative and would pass the test for
        // control bytes below.
        auto byte = static_cast<unsigned char>(c);
        if (c == '\t')
            shown += "\\t";
        else if (c == '\r')
            shown += "\\r";
        else if (c == '\n')
            shown += "\\n";
        else if (byte < 0x20 || byte == 0x7F)
            shown += {'\\', 'x', kHex[byte >> 4], kHex[byte & 0xF]};
        else
            shown += c;
    }
    return shown;
}

namespace {

void report(std::ostream& err, std::string_view where, std::string_view kind,
            std::string_view message)
{
    // Puts the transcript so far ahead of the error when both streams share a terminal.
    std::cout.flush();
    if (!where.empty()) err << shownText(where) << ": ";
    err << kind << ": " << shownText(message) << '\n';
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
    // Prints nothing, so a caller may pass on an outcome without testing it first.
    case StepOutcome::Kind::Done: return;
    case StepOutcome::Kind::Failed:
        report(err, where, "expectation failed", outcome.message);
        return;
    case StepOutcome::Kind::Error: report(err, where, "error", outcome.message); return;
    }
}

} // namespace host
