/*
 * Reads the arguments of dorvalet into a CommandLine and writes the help and version texts.
 * parseCommandLine takes the options before the first plain word, then passes that word and all
 * that follows to parseX11 or, for a command in the table, to parseSubcommand. All three read
 * options through readOptions, which runs getopt_long on its global state, so two threads must not
 * parse at once. An empty result means success; with a message, the CommandLine may be partly
 * filled and must not be used.
 */
#include "command_line.h"

#include "grammar.h"

#include <getopt.h>

#include <cstdint>

#include <vector>

#ifndef DORVALET_VERSION
// Stands in when the build defines no version. It has to be a string literal, because versionText
// joins it to its neighbours at compile time.
#define DORVALET_VERSION "unknown"
#endif

namespace cli {

namespace {

using Command = CommandLine::Command;

// The two forms in which getopt_long wants the same options. The long records keep the name
// pointers they are given, so the names must outlive them; the callers here pass string literals.
struct Options {
    std::vector<option> long_;
    std::string short_;
};

struct OptionDefinition {
    const char* name;
    // Serves as the short option and also as the value returned for the long one, so --help and -h
    // arrive as the same letter.
    char letter;
    bool takesValue;
};

// The options of one command for getopt_long, which reports a missing value as ':'.
Options optionsOf(std::initializer_list<OptionDefinition> definitions, bool stopAtWord)
{
    Options options;
    // The leading ':' makes a missing value come back as ':' and not as '?'. The '+' before it
    // ends the options at the first plain word. For demo the finished text is ":k:h": k takes a
    // value, h does not.
    options.short_ = stopAtWord ? "+:" : ":";
    for (const OptionDefinition& definition : definitions) {
        options.long_.push_back({definition.name,
                                 definition.takesValue ? required_argument : no_argument, nullptr,
                                 definition.letter});
        options.short_ += definition.letter;
        if (definition.takesValue) options.short_ += ':';
    }
    // getopt_long finds the end of the table by this record of zeros; without it the search would
    // run on past the vector.
    options.long_.push_back({nullptr, 0, nullptr, 0});
    return options;
}

std::string badOption(int result, char* const* argv)
{
    // optind has moved past the long option just read, so the one before it is the culprit. Its
    // value is cut off: "--wrold=x" is reported as --wrold. For a short option the letter comes
    // from optopt.
    std::string_view last = argv[optind - 1];
    std::string given = last.starts_with("--") ? std::string(last.substr(0, last.find('=')))
                                               : std::string("-") + static_cast<char>(optopt);
    if (result == ':') return "the option " + given + " needs a value";
    return "unknown option " + given;
}

// Runs getopt_long over args; `take` gets each option's letter and value. The words that are
// no options are left in `words`, from the first one on when `stopAtWord`.
template <typename Take>
std::string readOptions(std::span<char* const> args, const Options& options, Take take,
                        std::vector<std::string>& words)
{
    // getopt_long may reorder the pointers, so it works on a copy and the caller's arguments keep
    // their order. The first element is skipped as the program name; each caller's span therefore
    // starts with the program or the command word. The null pointer ends the list as in a real
    // argv.
    std::vector<char*> argv(args.begin(), args.end());
    argv.push_back(nullptr);
    int argc = static_cast<int>(args.size());
    // Setting 0, not 1, makes GNU getopt drop all it remembers. That is needed because one command
    // line is read in two passes, each with its own arguments and options.
    optind = 0;
    // Keeps getopt_long from printing its own messages; badOption words them instead.
    opterr = 0;
    int result;
    while ((result = getopt_long(argc, argv.data(), options.short_.c_str(), options.long_.data(),
                                 nullptr)) != -1) {
        if (result == '?' || result == ':') return badOption(result, argv.data());
        // optarg is null for an option without a value. Otherwise it points into the original
        // argument, not into the copied vector, so it stays valid after this function returns.
        take(static_cast<char>(result), optarg);
    }
    // By now the plain words have been moved behind the options, from optind on. With '+' nothing
    // is moved, and the rest, options included, is handed over as it was written.
    words.assign(argv.begin() + optind, argv.begin() + argc);
    return "";
}

// A command with at most one option that takes a value, and its words.
struct Subcommand {
    std::string_view name;
    Command command;
    const char* valueOption; // "world", "keep", or nullptr
    // Both limits count the words after the command, not the command itself.
    std::size_t minimumWords;
    std::size_t maximumWords;
    std::string_view usage; // "run [--world DIR] SCRIPT..."
    // Called after the number of words has been checked. The value is null when the option was not
    // given, and the function may move the words out.
    void (*store)(CommandLine& line, const char* value, std::vector<std::string>& words);
};

// An upper limit that no vector's size can exceed, so the test against maximumWords never refuses.
constexpr std::size_t kAnyNumber = SIZE_MAX;

// The commands that share parseSubcommand; x11 is not among them because it has more options and a
// second form. A new entry here is found by its name, but the messages in parseCommandLine and the
// help text list the commands by hand.
constexpr Subcommand subcommands[] = {
    {"demo", Command::Demo, "keep", 0, 0, "demo [--keep DIR]",
     [](CommandLine& line, const char* keep, std::vector<std::string>&) {
         // Without the option the field keeps whatever the CommandLine already held; the entries
         // for run and shell do the same with their world.
         if (keep) line.demo.keep = keep;
     }},
    {"run", Command::Run, "world", 1, kAnyNumber, "run [--world DIR] SCRIPT...",
     [](CommandLine& line, const char* world, std::vector<std::string>& scripts) {
         if (world) line.run.world = world;
         line.run.scripts = std::move(scripts);
     }},
    {"shell", Command::Shell, "world", 0, 0, "shell [--world DIR]",
     [](CommandLine& line, const char* world, std::vector<std::string>&) {
         if (world) line.shell.world = world;
     }},
    {"init", Command::Init, nullptr, 1, 1, "init DIR",
     [](CommandLine& line, const char*, std::vector<std::string>& folder) {
         // The element is there because the entry's limits of 1 and 1 were checked before.
         line.initFolder = folder[0];
     }},
};

std::string parseSubcommand(const Subcommand& subcommand, std::span<char* const> args,
                            CommandLine& line)
{
    // The first letter of the long name doubles as the short option, so "world" gives -w and
    // "keep" gives -k. A new option must not begin with h, which help uses.
    Options options = subcommand.valueOption
                          ? optionsOf({{subcommand.valueOption, subcommand.valueOption[0], true},
                                       {"help", 'h', false}},
                                      false)
                          : optionsOf({{"help", 'h', false}}, false);
    const char* value = nullptr;
    bool help = false;
    std::vector<std::string> words;
    std::string error = readOptions(
        args, options,
        [&](char letter, const char* optionValue) {
            help = help || letter == 'h';
            // An option given twice keeps its last value.
            if (letter != 'h') value = optionValue;
        },
        words);
    if (!error.empty()) return error;
    // Help comes before the count of words, so "run --help" works without a script. A bad option
    // comes before help and is still refused.
    if (help) {
        line.command = Command::Help;
        return "";
    }
    if (words.size() < subcommand.minimumWords || words.size() > subcommand.maximumWords)
        return "wrong arguments for " + std::string(subcommand.name) + "; it is written dorvalet " +
               std::string(subcommand.usage);
    line.command = subcommand.command;
    subcommand.store(line, value, words);
    return "";
}

// WIDTHxHEIGHT, each 200 to 4096 pixels.
std::string parseSize(std::string_view text, int& width, int& height)
{
    const std::string bad = "'" + std::string(text) +
                            "' is not a screen size: give WIDTHxHEIGHT, each 200 to 4096, "
                            "such as 800x600";
    // Splits at the first x. In "800x600x2" the height part is "600x2", which fails on its x; a
    // capital X does not split at all.
    const std::size_t x = text.find('x');
    if (x == std::string_view::npos) return bad;
    const auto number = [](std::string_view digits, int& value) {
        // At most four digits means at most 9999, so the sum below cannot overflow.
        if (digits.empty() || digits.size() > 4) return false;
        value = 0;
        for (char c : digits) {
            if (c < '0' || c > '9') return false;
            // Adds one digit at a time: "640" goes 6, 64, 640. A leading zero is allowed, so
            // "0640" is 640 as well.
            value = value * 10 + (c - '0');
        }
        return value >= 200 && value <= 4096;
    };
    // The width may already have been stored when the height is refused.
    if (!number(text.substr(0, x), width) || !number(text.substr(x + 1), height)) return bad;
    return "";
}

// x11 [--display :N] [--world DIR] [--size WxH] [SCRIPT...], or x11 end [--display :N].
std::string parseX11(std::span<char* const> args, CommandLine& line)
{
    // The session option has the capital S as its letter because the small one belongs to size.
    const Options options = optionsOf({{"display", 'd', true},
                                       {"world", 'w', true},
                                       {"size", 's', true},
                                       {"session", 'S', false},
                                       {"help", 'h', false}},
                                      false);
    X11Options& x11 = line.x11;
    bool help = false;
    std::string sizeError;
    bool sizeGiven = false;
    std::vector<std::string> words;
    std::string error = readOptions(
        args, options,
        [&](char letter, const char* value) {
            switch (letter) {
            case 'h': help = true; break;
            case 'd': x11.display = value; break;
            case 'S': x11.session = true; break;
            case 'w': x11.world = value; break;
            case 's':
                sizeGiven = true;
                // The first bad size is remembered and a later good one does not clear it. It is
                // reported only after the loop, so that --help still wins over it.
                if (sizeError.empty()) sizeError = parseSize(value, x11.width, x11.height);
                break;
            }
        },
        words);
    if (!error.empty()) return error;
    if (help) {
        line.command = Command::Help;
        return "";
    }
    if (!sizeError.empty()) return sizeError;
    // A session manages the display it was started on, whatever its size.
    if (x11.session && (x11.display || sizeGiven))
        return "--session manages the display that DISPLAY names: it takes no --display or "
               "--size";
    // Only the first word is tested, so a script file called end has to be given with a path, such
    // as ./end. Of the options, the form accepts the display alone.
    if (!words.empty() && words[0] == "end") {
        if (words.size() > 1 || x11.world || sizeGiven || x11.session)
            return "wrong arguments for x11 end; it is written dorvalet x11 end [--display :N]";
        x11.end = true;
    } else {
        x11.scripts = std::move(words);
    }
    line.command = Command::X11;
    return "";
}

} // namespace

std::string parseCommandLine(std::span<char* const> args, CommandLine& line)
{
    bool help = false;
    bool version = false;
    std::vector<std::string> words;
    // Stopping at the first word leaves the command's own options unread: in "run --help" the
    // option reaches parseSubcommand and is not taken here.
    std::string error = readOptions(
        args, optionsOf({{"help", 'h', false}, {"version", 'V', false}}, true),
        [&](char letter, const char*) {
            help = help || letter == 'h';
            version = version || letter == 'V';
        },
        words);
    if (!error.empty()) return error;
    // Help wins when both are given. When neither is, this value is only provisional, and the
    // command's parser replaces it once its arguments pass.
    line.command = help ? Command::Help : Command::Version;
    if (help || version) return "";
    if (words.empty()) return "a command is needed: demo, run, shell, init or x11";
    // The words are the untouched tail of args, so the difference in length is the index of the
    // command: for "dorvalet run a.txt" it is 3 - 2 = 1. The span from there starts with the
    // command word, which readOptions skips as a program name.
    std::size_t at = args.size() - words.size();
    if (words[0] == "x11") return parseX11(args.subspan(at), line);
    for (const Subcommand& subcommand : subcommands) {
        if (subcommand.name == words[0]) return parseSubcommand(subcommand, args.subspan(at), line);
    }
    return "unknown command '" + words[0] + "' (demo, run, shell, init or x11)";
}

std::string helpText()
{
    std::string text =
        "Usage: dorvalet COMMAND [OPTION]... [ARG]...\n"
        "Dorvalet saves the Windows 3.x desktop into WIN.INI when Windows ends and restores it\n"
        "when Windows starts. This command runs it on a simulated Windows 3.x machine whose\n"
        "disk is a world folder.\n"
        "\n"
        "Commands:\n"
        "  demo [--keep DIR]            a desktop saved at the end of one session and restored\n"
        "                               at the start of the next; --keep leaves the world and\n"
        "                               the pictures in DIR\n"
        "  run [--world DIR] SCRIPT...  runs session scripts in order on one world (a fresh\n"
        "                               temporary one unless --world names one, which is made\n"
        "                               from the default world when it does not exist)\n"
        "  shell [--world DIR]          the script commands typed at a prompt; the world is\n"
        "                               $XDG_DATA_HOME/dorvalet/world (or\n"
        "                               ~/.local/share/dorvalet/world) unless --world names one\n"
        "  init DIR                     writes the default world into DIR, which must be empty\n"
        "  x11 [--display :N] [--world DIR] [--size WxH] [SCRIPT...]\n"
        "                               Windows on a real X display, the machine its window\n"
        "                               manager: a nested Xephyr window on your desktop when\n"
        "                               $DISPLAY runs one (WxH, 640x480 unless --size), Xvfb\n"
        "                               when there is no display, or the server --display names\n"
        "                               (exit 2 when another window manager runs there). Without\n"
        "                               scripts Windows boots and runs until its session ends\n"
        "                               (Program Manager's Close, dorvalet x11 end, SIGTERM,\n"
        "                               SIGINT or SIGHUP); with scripts they run on the live\n"
        "                               display, where time is the real clock, `await`\n"
        "                               waits up to 20 s for an expectation to hold and\n"
        "                               `picture FILE.png` takes the screen\n"
        "                               Its programs get a session bus of its own, a runtime\n"
        "                               folder, XDG_CURRENT_DESKTOP=Dorvalet and\n"
        "                               XDG_SESSION_TYPE=x11; what they leave running ends\n"
        "                               with the session\n"
        "  x11 --session [--world DIR] [SCRIPT...]\n"
        "                               the X session of the display $DISPLAY names, as a\n"
        "                               display manager starts it: the machine manages that\n"
        "                               display, keeps the bus and desktop name the session was\n"
        "                               given, and the X session ends when Windows ends\n"
        "  x11 end [--display :N]       asks the machine on that display ($DISPLAY unless\n"
        "                               given) to end the Windows session\n"
        "\n"
        "Options:\n"
        "  -h, --help     shows this help\n"
        "  -V, --version  shows the version\n"
        "\n"
        "Exit status: 0 when every expectation held; 1 when one failed or a step could not be\n"
        "done; 2 for a bad call, a bad script line or a world that cannot be used.\n"
        "\n"
        "Script lines, one command a line ('#' begins a comment; \"double quotes\" make one\n"
        "word; a WINDOW is a module's full file name, a caption in double quotes or a handle\n"
        "0xNNNN):\n";
    // The list of script commands comes from their own table, so a command added there appears in
    // the help without a change to the text above.
    for (const ScriptCommand& command : scriptCommands()) text += "  " + usageOf(command) + "\n";
    return text;
}

std::string versionText()
{
    return "dorvalet " DORVALET_VERSION "\n";
}

} // namespace cli
