// Fuzz target: the check of a session script, over any bytes.
//
// Every line becomes a step or a reason, in line order, and never both. A step must hold what
// the actions take for granted: the text of its line reads again into the same command and the
// same words, and each word of a number or a window gives its value as its kind allows.
#include "arguments.h"
#include "grammar.h"
#include "script_lexer.h"
#include "session_script.h"

#include <climits>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

namespace {

[[noreturn]] void fail(const std::string& what)
{
    std::fprintf(stderr, "script_parser_fuzz: %s\n", what.c_str());
    std::abort();
}

void require(bool holds, const std::string& what)
{
    if (!holds) fail(what);
}

int countLines(std::string_view text)
{
    int lines = 0;
    for (std::size_t at = 0; at < text.size(); ++lines) {
        std::size_t end = text.find('\n', at);
        at = end == std::string_view::npos ? text.size() : end + 1;
    }
    return lines;
}

bool integerWithin(std::string_view text, long minimum, long maximum)
{
    long value = 0;
    return cli::parseInteger(text, minimum, maximum, value).empty() && value >= minimum &&
           value <= maximum;
}

// What the action of a step reads from each word, as the kind of its place says.
void checkWordValue(cli::ArgKind kind, const cli::Word& word, const std::string& where)
{
    using K = cli::ArgKind;
    bool fits = true;
    switch (kind) {
    case K::Coordinate: fits = integerWithin(word.text, -32768, 32767); break;
    case K::Count: fits = integerWithin(word.text, 0, INT_MAX); break;
    case K::Milliseconds: fits = integerWithin(word.text, 0, UINT32_MAX); break;
    case K::ExitCode: fits = integerWithin(word.text, INT_MIN, INT_MAX); break;
    case K::Window: {
        cli::WindowName name;
        fits = cli::parseWindowName(word, name).empty() &&
               (name.kind != cli::WindowName::Kind::Handle || word.text.size() == 6);
        break;
    }
    default: break;
    }
    require(fits, where + ": the word '" + word.text + "' passed the check but has no value");
}

void checkStep(const cli::Step& step)
{
    std::string where = cli::placeText(step.place);
    const cli::ScriptCommand* command = step.parsed.command;
    require(command != nullptr, where + ": a step without a command");
    require(!step.text.empty(), where + ": a step without text");

    cli::LexedLine again = cli::lexLine(step.text);
    require(again.error.empty(), where + ": the step's own text does not read: " + again.error);
    cli::ParsedLine reparsed;
    require(cli::parseLine(again.words, reparsed).empty(),
            where + ": the step's own text does not check");
    require(reparsed.command == command && reparsed.args == step.parsed.args,
            where + ": the step's own text reads as another step");

    const std::vector<cli::Word>& args = step.parsed.args;
    if (command->kinds.empty()) {
        require(args.empty(), where + ": words given to a command that takes none");
        return;
    }
    for (std::size_t i = 0; i < args.size(); ++i)
        checkWordValue(command->kinds[std::min(i, command->kinds.size() - 1)], args[i], where);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    std::string_view text(reinterpret_cast<const char*>(data), size);
    cli::Script script = cli::parseScript("fuzz.dvs", text);
    int lines = countLines(text);
    int last = 0;
    std::size_t step = 0;
    std::size_t error = 0;
    // Steps and reasons together, in line order: each line at most once.
    while (step < script.steps.size() || error < script.errors.size()) {
        bool takeStep = error == script.errors.size() ||
                        (step < script.steps.size() &&
                         script.steps[step].place.line < script.errors[error].place.line);
        int line = takeStep ? script.steps[step].place.line : script.errors[error].place.line;
        require(line > last && line <= lines, "line " + std::to_string(line) + " out of order");
        last = line;
        if (takeStep) {
            checkStep(script.steps[step++]);
        } else {
            require(!script.errors[error].reason.empty(), "a bad line without a reason");
            ++error;
        }
    }
    return 0;
}
