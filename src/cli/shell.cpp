/*
 * Reads lines from a terminal or a pipe and performs them one by one on a single session, which
 * keeps its state from line to line. A line is split into words, tried as a word of the shell
 * itself, then parsed as a script command and performed. Errors and failed steps are reported and
 * the loop goes on; it ends at quit, exit or the end of input. The world must be opened and its
 * settings loaded before the Shell is built, since its session takes both.
 */
#include "shell.h"

#include "arguments.h"
#include "box_texts.h"
#include "exit_codes.h"
#include "grammar.h"
#include "line_reader.h"
#include "reporting.h"
#include "session.h"
#include "world.h"
#include "world_folder.h"

#include <unistd.h>

#include <iostream>
#include <set>

namespace cli {

namespace {

// Kept in the world's own folder, so worlds do not share a history.
constexpr std::string_view kHistoryFile = ".dorvalet_history";

struct ShellWord {
    std::string_view usage;
    std::string_view summary;
};

constexpr ShellWord shellWords[] = {
    {"help", "lists the commands"},
    {"quit", "leaves the shell (as does the end of input, Ctrl-D)"},
    {"Yes, No, OK, Cancel", "answers the box that waits for the user"},
};

std::string paddedTo(std::string text, std::size_t width)
{
    // A text that fills the column still gets two blanks, so that the summary never touches it: at
    // width 40, 12 characters become 40 and 45 become 47.
    if (text.size() < width)
        text.resize(width, ' ');
    else
        text += "  ";
    return text;
}

std::vector<std::string> firstWordCompletions()
{
    // The set drops the doubles of commands that share a first word, and leaves the list sorted. A
    // name without a blank is taken whole.
    std::set<std::string> words = {"help", "quit"};
    for (const ScriptCommand& command : scriptCommands())
        words.emplace(command.name.substr(0, command.name.find(' ')));
    return {words.begin(), words.end()};
}

std::vector<std::string> expectationCompletions()
{
    std::vector<std::string> words;
    for (const ScriptCommand& command : scriptCommands()) {
        if (std::size_t blank = command.name.find(' '); blank != std::string_view::npos)
            words.emplace_back(command.name.substr(blank + 1));
    }
    return words;
}

// A waiting box shows its buttons in the prompt, as in "dorvalet [Yes/No]> ", so the user sees
// which words answer it.
std::string promptFor(const std::optional<plat::WindowView>& box)
{
    if (!box) return "dorvalet> ";
    std::string buttons;
    for (const std::string& button : boxButtons(*box))
        buttons += (buttons.empty() ? "" : "/") + button;
    return "dorvalet [" + buttons + "]> ";
}

// A bare button word answers the box, as `answer` would.
std::vector<Word> asCommand(std::vector<Word> words)
{
    // Filled by parseButton but not used: what counts is whether the word parses. A word that
    // starts with a digit or stands in quotes is left alone, and so is a line of several words.
    // Yes becomes the two words answer and Yes, which then go through the same checks as a typed
    // command.
    std::string button;
    if (words.size() == 1 && !words[0].quoted && !words[0].text.empty() &&
        !(words[0].text[0] >= '0' && words[0].text[0] <= '9') &&
        parseButton(words[0].text, button).empty())
        words.insert(words.begin(), Word{"answer", false});
    return words;
}

class Shell {
  public:
    Shell(const std::filesystem::path& world, plat::MachineSettings settings, bool interactive)
        : session_(world, std::move(settings), std::cout),
          reader_(interactive, world / kHistoryFile,
                  CompletionSources{firstWordCompletions(), expectationCompletions(),
                                    [drives = drivesOf(world)](
                                        char drive, const std::vector<std::string>& folders) {
                                        return listWorldFolder(drives, drive, folders);
                                    }})
    {
    }

    void run();

  private:
    // False when the line asks to leave.
    bool handle(const std::string& line, int lineNumber);
    // The place named in an error: nothing at a terminal, where the line is in view, but "stdin:3"
    // for the third line of piped input.
    std::string where(int lineNumber) const
    {
        return reader_.interactive() ? "" : "stdin:" + std::to_string(lineNumber);
    }

    Session session_;
    LineReader reader_;
};

void Shell::run()
{
    int lineNumber = 0;
    while (true) {
        // Asked afresh in each round, because the step before may have opened or closed a box.
        std::optional<plat::WindowView> box = session_.waitingBox();
        std::optional<std::string> line = reader_.read(promptFor(box));
        // Blank lines and comments are counted too, so the number matches the line's place in the
        // input.
        if (!line || !handle(*line, ++lineNumber)) break;
    }
    if (reader_.interactive()) std::cout << '\n';
}

bool Shell::handle(const std::string& line, int lineNumber)
{
    LexedLine lexed = lexLine(line);
    if (!lexed.error.empty()) {
        reportError(std::cerr, where(lineNumber), lexed.error);
        return true;
    }
    if (lexed.words.empty()) return true;
    // A quoted word or a second word takes the line past these, on to the command parser.
    if (lexed.words.size() == 1 && !lexed.words[0].quoted) {
        if (lexed.words[0].text == "quit" || lexed.words[0].text == "exit") return false;
        if (lexed.words[0].text == "help") {
            for (const std::string& helpLine : shellHelpLines()) std::cout << helpLine << '\n';
            return true;
        }
    }
    ParsedLine parsed;
    if (std::string error = parseLine(asCommand(lexed.words), parsed); !error.empty()) {
        reportError(std::cerr, where(lineNumber), error);
        return true;
    }
    // A terminal already shows what was typed; piped input has to be echoed, or the transcript
    // would lack the commands.
    if (!reader_.interactive()) std::cout << "> " << lexed.text << '\n';
    // A box that a step leaves waiting is in the transcript, which shows every box as it opens;
    // the prompt then names its buttons.
    reportOutcome(std::cerr, where(lineNumber), session_.perform(parsed));
    return true;
}

} // namespace

std::vector<std::string> shellHelpLines()
{
    constexpr std::size_t width = 40;
    std::vector<std::string> lines = {"The commands (a WINDOW is a module's full file name, a "
                                      "caption in double quotes or a handle 0xNNNN):"};
    for (const ScriptCommand& command : scriptCommands())
        lines.push_back("  " + paddedTo(usageOf(command), width) + std::string(command.summary));
    for (const ShellWord& word : shellWords)
        lines.push_back("  " + paddedTo(std::string(word.usage), width) +
                        std::string(word.summary));
    return lines;
}

// Failed steps do not change the exit status: once the shell has started, it returns kExitHeld.
// kExitBadCall means that the world or its settings could not be had.
int runShell(const ShellOptions& options)
{
    std::filesystem::path world;
    if (options.world) {
        world = *options.world;
    } else if (std::string error = shellWorldFolder(world); !error.empty()) {
        reportError(std::cerr, "dorvalet shell", error);
        return kExitBadCall;
    }
    plat::MachineSettings settings;
    std::string error = openWorld(world);
    if (error.empty()) error = loadSettings(world, settings);
    if (!error.empty()) {
        reportError(std::cerr, "dorvalet shell", error);
        return kExitBadCall;
    }
    bool interactive = isatty(STDIN_FILENO) != 0;
    if (interactive)
        std::cout << "Dorvalet shell on the world " << world.string()
                  << ". Type help for the commands; Ctrl-D leaves.\n";
    Shell shell(world, std::move(settings), interactive);
    shell.run();
    return kExitHeld;
}

} // namespace cli
