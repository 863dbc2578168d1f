/*
 * Holds the table of script commands and turns the words of one line into a ParsedLine, or into
 * the reason why it is refused. parseLine finds the row by name, checkArguments tests the number
 * of words, then each word by its kind, then the words together where a row asks for it. All of
 * this happens before any action runs, so an action can take the form of its words for granted. An
 * empty string means no error throughout. The expectations are rows too, under names that begin
 * with "expect ".
 */
#include "grammar.h"

#include "arguments.h"
#include "program_file.h"
#include "script_actions.h"
#include "world.h"

#include <climits>

namespace cli {

namespace {

using K = ArgKind;

// Applies the setting to a scratch copy, so that a bad name or value is refused when the line is
// read and no real settings change. The row takes exactly two words, and the count is tested
// first, so both indices exist.
std::string checkSetting(std::span<const Word> args)
{
    plat::MachineSettings scratch;
    return applySetting(args[0].text, args[1].text, scratch);
}

// Tests the key=value words as a set, after each has passed its own check as a ProgramKey. The
// path in front is left out; with a path alone the set is empty.
std::string checkProgram(std::span<const Word> args)
{
    std::vector<std::string> keyValues;
    for (const Word& word : args.subspan(1)) keyValues.push_back(word.text);
    return checkProgramKeys(keyValues);
}

// An SVG picture anywhere; a PNG of the screen only on a display, which the action checks.
std::string checkSvgFile(std::string_view file)
{
    for (std::string_view extension : {".svg", ".png"}) {
        // The name must be longer than the extension: a.svg passes, .svg alone does not. Case is
        // ignored, so A.SVG passes as well.
        if (file.size() > extension.size() &&
            equalsIgnoringCase(file.substr(file.size() - extension.size()), extension))
            return "";
    }
    return "'" + std::string(file) + "' is not a picture file name ending in .svg or .png";
}

// Parses the word by its kind only to learn whether it can be parsed. The values land in the
// locals below and are dropped; the action parses the word again when it runs.
std::string checkArgument(ArgKind kind, const Word& word)
{
    long number = 0;
    WindowName window;
    WindowState state;
    std::string button;
    switch (kind) {
    case K::Text: return "";
    case K::DosPath: return checkDosPath(word.text);
    // Only the part up to the first blank is a path: of "C:\APPS\WRITE.EXE A.WRI" the check sees
    // C:\APPS\WRITE.EXE. Without a blank, find gives npos and substr takes the whole word.
    case K::CommandLine: return checkDosPath(word.text.substr(0, word.text.find(' ')));
    case K::Window: return parseWindowName(word, window);
    case K::Module: return checkModuleName(word.text);
    // The range of a signed 16-bit number, so a window may be placed at negative coordinates.
    case K::Coordinate: return parseInteger(word.text, -32768, 32767, number);
    case K::Count: return parseInteger(word.text, 0, INT_MAX, number);
    // The upper bound is the largest unsigned 32-bit number, twice as far as a Count reaches.
    case K::Milliseconds: return parseInteger(word.text, 0, UINT32_MAX, number);
    // Negative codes are allowed, unlike a Count, and the bounds are those of the int that the
    // comparison receives.
    case K::ExitCode: return parseInteger(word.text, INT_MIN, INT_MAX, number);
    case K::Button: return parseButton(word.text, button);
    case K::State: return parseWindowState(word.text, state);
    case K::Cursor:
        return word.text == "wait" || word.text == "arrow"
                   ? ""
                   : "'" + word.text + "' is not a cursor (wait or arrow)";
    case K::ProgramKey: return checkProgramKey(word.text);
    case K::SvgFile: return checkSvgFile(word.text);
    }
    // A kind without a case above would end here and pass unchecked, so a new kind needs a case of
    // its own.
    return "";
}

// Optional words come all together or not at all. "expect window" has a minimum of 2 and 6 kinds,
// so 2 or 6 words fit and 3 to 5 do not: half a rectangle is refused. Where the last kind repeats,
// any number from the minimum up fits.
bool countFits(const ScriptCommand& command, std::size_t count)
{
    if (command.lastRepeats) return count >= command.minimum;
    return count == command.minimum || count == command.kinds.size();
}

// Compares the full name, case included. The pointer stays valid until the program ends, because
// it points into the static table; null means that no row has the name.
const ScriptCommand* findCommand(std::string_view name)
{
    for (const ScriptCommand& command : scriptCommands()) {
        if (command.name == name) return &command;
    }
    return nullptr;
}

std::string checkArguments(const ScriptCommand& command, std::span<const Word> args)
{
    // The count comes first, since the checks after it, and the actions later, index the words by
    // position.
    if (!countFits(command, args.size()))
        return "wrong number of words for " + std::string(command.name) + "; it is written " +
               usageOf(command);
    for (std::size_t i = 0; i < args.size(); ++i) {
        // Words beyond the last kind take that kind: for "start" with four words the kinds are
        // CommandLine, Text, Text, Text. A row without kinds allows no words, so the loop does not
        // run and size() - 1 is not reached with a size of 0.
        ArgKind kind = command.kinds[std::min(i, command.kinds.size() - 1)];
        if (std::string error = checkArgument(kind, args[i]); !error.empty()) return error;
    }
    // Runs last, so a row's own check sees words that are right in number and each valid alone.
    return command.checkTogether ? command.checkTogether(args) : "";
}

} // namespace

// The one list of commands, built at the first call and unchanged after it. A row gives the name,
// the action, the words as the help shows them, the help text, the kinds of the words, the least
// number of words, whether the last kind repeats, and a check of the words together. The kinds and
// the minimum must agree with how the action reads its words: a second form of a row without
// repeats is told by its full number of kinds, as in "expect box" with 1 or 2.
const std::vector<ScriptCommand>& scriptCommands()
{
    // One command a row reads better as a table than as clang-format would pack it.
    // clang-format off
    static const std::vector<ScriptCommand> table = {
        {"program", act::writeProgram,
            "PATH [key=value ...]", "writes a stand-in program file",
            {K::DosPath, K::ProgramKey}, 1, true, checkProgram},
        {"file", act::writeTextFile,
            "PATH LINE...", "writes a text file, one word a line",
            {K::DosPath, K::Text}, 1, true},
        {"remove", act::removeFile,
            "PATH", "deletes a file from the simulated disk",
            {K::DosPath}, 1},
        {"profile-write", act::writeProfile,
            "SECTION KEY VALUE", "WriteProfileString(SECTION, KEY, VALUE)",
            {K::Text, K::Text, K::Text}, 3},
        {"profile-delete", act::deleteProfile,
            "SECTION [KEY]", "deletes a key, or without KEY the whole section",
            {K::Text, K::Text}, 1},
        {"setting", act::changeSetting,
            "NAME VALUE",
            "from the next boot: windows-version 3.10, screen 640x480, "
            "windows-directory C:\\WINDOWS",
            {K::Text, K::Text}, 2, false, checkSetting},
        {"boot", act::boot,
            "", "Windows starts",
            {}, 0},
        {"start", act::startProgram,
            "PATH [ARGUMENT ...]",
            "the user starts a program, with the rest of the line as its command tail",
            {K::CommandLine, K::Text}, 1, true},
        {"start-in", act::startProgramIn,
            "DIRECTORY PATH [ARGUMENT ...]",
            "the user starts a program from a working directory",
            {K::DosPath, K::CommandLine, K::Text}, 2, true},
        {"end-session", act::endSession,
            "", "Windows asks every task whether it may end",
            {}, 0},
        {"answer", act::answerBox,
            "BUTTON", "presses a button of the top-most box",
            {K::Button}, 1},
        {"menu", act::openMenu,
            "WINDOW [ITEM]", "opens the system menu and chooses ITEM",
            {K::Window, K::Text}, 1},
        {"open", act::onTheWindow<&plat::Machine::openIcon>,
            "WINDOW", "a double click on the icon",
            {K::Window}, 1},
        {"move", act::moveWindow,
            "WINDOW L T R B", "drags and sizes the window to that rectangle",
            {K::Window, K::Coordinate, K::Coordinate, K::Coordinate, K::Coordinate}, 5},
        {"minimize", act::onTheWindow<&plat::Machine::minimize>,
            "WINDOW", "the caption's minimize button",
            {K::Window}, 1},
        {"maximize", act::onTheWindow<&plat::Machine::maximize>,
            "WINDOW", "the caption's maximize button",
            {K::Window}, 1},
        {"restore", act::onTheWindow<&plat::Machine::restore>,
            "WINDOW", "restores the window",
            {K::Window}, 1},
        {"activate", act::onTheWindow<&plat::Machine::activate>,
            "WINDOW", "a click on the window",
            {K::Window}, 1},
        {"close", act::onTheWindow<&plat::Machine::close>,
            "WINDOW", "Close from the system menu",
            {K::Window}, 1},
        {"choose", act::chooseMenu,
            "WINDOW MENU [ITEM]",
            "opens the menu MENU of the window's menu bar and chooses ITEM",
            {K::Window, K::Text, K::Text}, 2},
        {"open-item", act::openItem,
            "WINDOW TITLE", "a double click on the item TITLE inside the window",
            {K::Window, K::Text}, 2},
        {"click", act::click,
            "WINDOW X Y", "a click at that screen point of the window",
            {K::Window, K::Coordinate, K::Coordinate}, 3},
        {"double-click", act::doubleClick,
            "WINDOW X Y", "a double click at that screen point of the window",
            {K::Window, K::Coordinate, K::Coordinate}, 3},
        {"task-list", act::openTaskList,
            "", "Ctrl+Esc: the Task List",
            {}, 0},
        {"select", act::selectLine,
            "TEXT", "selects the line TEXT of the top-most box's list",
            {K::Text}, 1},
        {"key", act::pressKey,
            "WINDOW KEY",
            "presses KEY (Enter, Esc, Tab, arrows, Delete, F6; Ctrl+KEY; Shift+Tab, Space in a "
            "dialog)",
            {K::Window, K::Text}, 2},
        {"type", act::typeText,
            "[LABEL] TEXT",
            "types TEXT into the top-most box's edit control after LABEL, else the focused one",
            {K::Text, K::Text}, 1},
        {"check", act::clickCheckBox,
            "LABEL", "clicks the check box LABEL of the top-most box",
            {K::Text}, 1},
        {"wait", act::waitTime,
            "[MS]", "lets virtual time pass, or without MS until no timer is left",
            {K::Milliseconds}, 0},
        {"desktop", act::listDesktop,
            "", "lists the top-level windows, top-most first",
            {}, 0},
        {"profile-print", act::printProfile,
            "[SECTION]", "shows WIN.INI, or one section of it",
            {K::Text}, 0},
        {"picture", act::drawPicture,
            "FILE.svg|FILE.png",
            "draws the desktop into a picture; on a display, FILE.png takes the screen",
            {K::SvgFile}, 1},
        {"expect box", expect::box,
            "[CAPTION] TEXT", "the top-most box that waits shows TEXT",
            {K::Text, K::Text}, 1},
        {"expect no-box", expect::noBox,
            "", "no box waits for the user",
            {}, 0},
        {"expect window", expect::window,
            "WINDOW STATE [L T R B]", "a window of WINDOW is in STATE",
            {K::Window, K::State, K::Coordinate, K::Coordinate, K::Coordinate, K::Coordinate}, 2},
        {"expect windows", expect::windows,
            "MODULE N", "exactly N top-level windows of the module",
            {K::Module, K::Count}, 2},
        {"expect order", expect::order,
            "MODULE MODULE ...", "the modules' top-most windows stand in this order",
            {K::Module, K::Module}, 2, true},
        {"expect profile", expect::profile,
            "SECTION KEY VALUE", "GetProfileString gives VALUE",
            {K::Text, K::Text, K::Text}, 3},
        {"expect no-profile", expect::noProfile,
            "SECTION [KEY]", "the key, or the whole section, is missing",
            {K::Text, K::Text}, 1},
        {"expect keys", expect::keys,
            "SECTION KEY ...", "the section holds exactly these keys, in this order",
            {K::Text, K::Text}, 2, true},
        {"expect cursor", expect::cursor,
            "wait|arrow", "the cursor a program last set",
            {K::Cursor}, 1},
        {"expect checked", expect::checkedItem,
            "WINDOW ITEM", "the item of the menu last opened was shown checked",
            {K::Window, K::Text}, 2},
        {"expect unchecked", expect::uncheckedItem,
            "WINDOW ITEM", "the item of the menu last opened was shown unchecked",
            {K::Window, K::Text}, 2},
        {"expect child", expect::child,
            "WINDOW CAPTION STATE [L T R B]",
            "a child window of WINDOW with that caption is in STATE",
            {K::Window, K::Text, K::State, K::Coordinate, K::Coordinate, K::Coordinate,
             K::Coordinate}, 3},
        {"expect file", expect::fileLine,
            "PATH LINE", "the file of the simulated disk holds that line",
            {K::DosPath, K::Text}, 2},
        {"expect running", expect::running,
            "MODULE N", "exactly N tasks of the module run",
            {K::Module, K::Count}, 2},
        {"expect exit", expect::exitCode,
            "MODULE CODE", "the module's last task ended with CODE",
            {K::Module, K::ExitCode}, 2},
        {"expect started", expect::started,
            "MODULE N", "the module was started N times since the boot",
            {K::Module, K::Count}, 2},
        {"expect directory", expect::directory,
            "PATH", "the DOS current drive and directory",
            {K::DosPath}, 1},
        {"expect started-in", expect::startedIn,
            "MODULE PATH", "the module's last start inherited that directory",
            {K::Module, K::DosPath}, 2},
    };
    // clang-format on
    return table;
}

// The name and its words as they are typed, used in the message about a wrong number of words:
// "expect box [CAPTION] TEXT", or just "boot", without a blank behind it, when there are none.
std::string usageOf(const ScriptCommand& command)
{
    std::string usage(command.name);
    if (!command.arguments.empty()) usage += " " + std::string(command.arguments);
    return usage;
}

// Fills parsed only when the whole line is good; on an error it is left as it was and the reason
// is returned.
std::string parseLine(const std::vector<Word>& words, ParsedLine& parsed)
{
    if (words.empty()) return "no command";
    std::string name = words[0].text;
    std::size_t argStart = 1;
    // await takes the same expectations as expect and differs only in this flag, which the
    // ParsedLine carries on. In quotes the word is not taken as await.
    const bool awaited = name == "await" && !words[0].quoted;
    if (name == "expect" || awaited) {
        // Tested before words[1] is read, and it also keeps the start of the arguments within the
        // list.
        if (words.size() < 2) return name + " needs what to expect, as in: " + name + " no-box";
        // Joined with one blank to match the table's names: "expect windows NOTEPAD 2" looks up
        // "expect windows" and leaves NOTEPAD and 2 as arguments. With await in front the same row
        // is found.
        name = "expect " + words[1].text;
        argStart = 2;
    }
    // A quoted first word names no command. Without this test the single quoted word "expect box"
    // would match the row of that name.
    const ScriptCommand* command = words[0].quoted ? nullptr : findCommand(name);
    // argStart is 2 only for an expectation, so it tells which of the two messages fits.
    if (!command)
        return argStart == 2 ? "unknown expectation '" + words[1].text + "'"
                             : "unknown command '" + name + "'";
    // A view into words, good for the checks; the words are copied into parsed below, so that it
    // does not depend on the caller's list.
    std::span<const Word> args(words.begin() + argStart, words.end());
    if (std::string error = checkArguments(*command, args); !error.empty()) return error;
    parsed.command = command;
    parsed.args.assign(args.begin(), args.end());
    parsed.awaited = awaited;
    return "";
}

} // namespace cli
