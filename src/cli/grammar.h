// The commands of the script language, each in one row: its name, what it does, what it takes
// and its help. The check of a whole script before it runs, the session that runs it and the
// shell's help and completion all read this one table.
#pragma once

#include "script_lexer.h"

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace cli {

enum class ArgKind {
    Text,
    DosPath,
    CommandLine, // a DOS path, perhaps followed by the program's arguments
    Window,
    Module,
    Coordinate,
    Count,
    Milliseconds,
    ExitCode,
    Button,
    State,
    Cursor,
    ProgramKey,
    SvgFile,
};

struct SessionContext;
struct StepOutcome;
using ActionFunction = StepOutcome (*)(SessionContext& context, std::span<const Word> args);

struct ScriptCommand {
    std::string_view name;      // "move", or "expect window" for an expectation
    ActionFunction run;         // the step, given arguments that passed the checks below
    std::string_view arguments; // as the help shows them: "WINDOW L T R B"
    std::string_view summary;
    std::vector<ArgKind> kinds; // one a position
    // With fewer arguments than kinds, the optional ones at the end are left off all together;
    // when the last kind repeats, any number of arguments from `minimum` on.
    std::size_t minimum = 0;
    bool lastRepeats = false;
    std::string (*checkTogether)(std::span<const Word> args) = nullptr;
};

const std::vector<ScriptCommand>& scriptCommands();

std::string usageOf(const ScriptCommand& command); // "move WINDOW L T R B"

struct ParsedLine {
    const ScriptCommand* command = nullptr;
    std::vector<Word> args;
    bool awaited = false; // `await` an expectation: on a real screen, until it holds
};

// Finds the line's command and checks its arguments; the reason when the line is bad. A line
// without words is no command.
std::string parseLine(const std::vector<Word>& words, ParsedLine& parsed);

} // namespace cli
