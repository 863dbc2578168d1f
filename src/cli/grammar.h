// The commands of the script language and what each takes: the table that both the check of
// a whole script before it runs and the shell's help and completion read.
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

struct CommandSyntax {
    std::string_view name;      // "move", or "expect window" for an expectation
    std::string_view arguments; // as the help shows them: "WINDOW L T R B"
    std::string_view summary;
    std::vector<ArgKind> kinds; // one a position
    // With fewer arguments than kinds, the optional ones at the end are left off all together;
    // when the last kind repeats, any number of arguments from `minimum` on.
    std::size_t minimum = 0;
    bool lastRepeats = false;
    std::string (*checkTogether)(std::span<const Word> args) = nullptr;
};

const std::vector<CommandSyntax>& commandSyntaxes();

std::string usageOf(const CommandSyntax& command); // "move WINDOW L T R B"

struct ParsedLine {
    const CommandSyntax* command = nullptr;
    std::vector<Word> args;
    bool awaited = false; // `await` an expectation: on a real screen, until it holds
};

// Finds the line's command and checks its arguments; the reason when the line is bad. A line
// without words is no command.
std::string parseLine(const std::vector<Word>& words, ParsedLine& parsed);

} // namespace cli
