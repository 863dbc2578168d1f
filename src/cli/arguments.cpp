/*
 * Turns the words of a script line into values, and turns window names and states back into text.
 * A word is read twice: the parse and check functions produce the message for a bad one, and
 * checkedInteger and checkedWindowName later read it again for its value, asserting that it
 * passes. Paths meet in checkDosPath, which checkModuleName calls after its own test of the form,
 * and parseWindowName relies on that for unquoted names. Output parameters count only when the
 * returned message is empty.
 */
#include "arguments.h"

#include "listing.h"

#include <array>
#include <cassert>
#include <charconv>
#include <climits>

namespace cli {

namespace {

char upperAscii(char c)
{
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

bool isSeparator(char c)
{
    return c == '\\' || c == '/';
}

bool isRefusedInName(char c)
{
    constexpr std::string_view refused = "<>|\"*?:+,;=[]";
    // The cast matters where char is signed: a byte such as 0x84 would be negative there and pass
    // for a control character. A colon can be refused here because checkDosPath has already cut
    // off the one after the drive.
    return static_cast<unsigned char>(c) < 0x20 || refused.find(c) != std::string_view::npos;
}

std::string checkDosName(std::string_view path, std::string_view name)
{
    for (char c : name) {
        if (isRefusedInName(c))
            return "the DOS path " + std::string(path) + " holds the character '" +
                   std::string(1, c) + "', which DOS refuses in a name";
    }
    // Refuses "..." and longer runs of dots but lets "." and ".." through. An empty name would
    // match the search as well; checkDosPath skips those before it calls this.
    if (name.find_first_not_of('.') == std::string_view::npos && name != "." && name != "..")
        return "the DOS path " + std::string(path) + " has a name made of dots";
    return "";
}

bool hasDrive(std::string_view path)
{
    // Looks at the colon only. "1:\A" therefore counts as having a drive, and checkDosPath then
    // refuses its letter with a message of its own.
    return path.size() >= 2 && path[1] == ':';
}

} // namespace

bool equalsIgnoringCase(std::string_view a, std::string_view b)
{
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (upperAscii(a[i]) != upperAscii(b[i])) return false;
    }
    return true;
}

std::string parseInteger(std::string_view text, long minimum, long maximum, long& value)
{
    const char* end = text.data() + text.size();
    // from_chars takes a leading minus but no plus sign and no blanks. For "12x" it stops at the
    // x, so stop differs from end and the word is refused although 12 was read.
    auto [stop, error] = std::from_chars(text.data(), end, value);
    if (text.empty() || stop != end || error == std::errc::invalid_argument)
        return "'" + std::string(text) + "' is not a number";
    // Here value may already hold the number that is refused, such as 70000 against a maximum of
    // 65535, so callers must look at the message before they use it.
    if (error == std::errc::result_out_of_range || value < minimum || value > maximum)
        return "'" + std::string(text) + "' is out of range (" + std::to_string(minimum) + " to " +
               std::to_string(maximum) + ")";
    return "";
}

std::string parseButton(std::string_view text, std::string& button)
{
    constexpr std::array<std::string_view, 4> names = {"Yes", "No", "OK", "Cancel"};
    for (std::string_view name : names) {
        if (equalsIgnoringCase(text, name)) {
            button = name;
            return "";
        }
    }
    long id = 0;
    // Only a word that starts with a digit is treated as a command id. "70000" is then told its
    // range, while "-5" falls through to the list of buttons.
    if (!text.empty() && text.front() >= '0' && text.front() <= '9') {
        std::string error = parseInteger(text, 0, 65535, id);
        if (!error.empty()) return "the command id " + error;
        button = std::to_string(id);
        return "";
    }
    return "'" + std::string(text) + "' is not a button (Yes, No, OK, Cancel or a command id)";
}

std::string parseWindowState(std::string_view text, WindowState& state)
{
    constexpr std::array<WindowState, 4> states = {WindowState::Normal, WindowState::Minimized,
                                                   WindowState::Maximized, WindowState::Hidden};
    for (WindowState candidate : states) {
        // Compared exactly, so "Hidden" is refused, unlike the buttons above. Going through
        // windowStateName keeps reading and writing on the same spellings.
        if (text == windowStateName(candidate)) {
            state = candidate;
            return "";
        }
    }
    return "'" + std::string(text) + "' is not a state (normal, minimized, maximized or hidden)";
}

std::string_view windowStateName(WindowState state)
{
    switch (state) {
    case WindowState::Normal: return "normal";
    case WindowState::Minimized: return "minimized";
    case WindowState::Maximized: return "maximized";
    case WindowState::Hidden: return "hidden";
    }
    // Reached only by a value outside the enumeration. Having no default case lets a compiler warn
    // when a new state is left without a name.
    return "";
}

std::string checkDosPath(std::string_view path)
{
    if (path.empty()) return "an empty DOS path";
    std::string_view rest = path;
    if (hasDrive(path)) {
        char drive = upperAscii(path[0]);
        if (drive < 'A' || drive > 'Z')
            return "the DOS path " + std::string(path) + " has no drive letter before its colon";
        rest.remove_prefix(2);
    }
    // Only a rooted path has a known top. In C:\A\..\..\B the depth goes 1, 0, and the second ".."
    // is refused; in ..\B the depth stays 0 and the path passes, since it depends on the current
    // directory.
    bool rooted = !rest.empty() && isSeparator(rest.front());
    int depth = 0;
    while (!rest.empty()) {
        std::size_t cut = 0;
        while (cut < rest.size() && !isSeparator(rest[cut])) ++cut;
        std::string_view name = rest.substr(0, cut);
        // Drops the name together with its separator; the last name has none to drop, and adding 1
        // there would run past the end.
        rest.remove_prefix(cut < rest.size() ? cut + 1 : cut);
        // Empty names come from the leading separator and from doubled ones. Like ".", they change
        // no level.
        if (name.empty() || name == ".") continue;
        if (std::string error = checkDosName(path, name); !error.empty()) return error;
        if (name != "..")
            ++depth;
        else if (depth > 0)
            --depth;
        else if (rooted)
            return "the DOS path " + std::string(path) + " goes above the root of its drive";
    }
    return "";
}

std::string checkModuleName(std::string_view name)
{
    // The shortest name that passes is like C:\A, 4 characters. The length is tested before
    // name[2] is read.
    if (!hasDrive(name) || name.size() < 4 || !isSeparator(name[2]))
        return "'" + std::string(name) +
               "' is not a module's full file name (a drive, a colon and a path, as "
               "C:\\APPS\\EDIT.EXE)";
    return checkDosPath(name);
}

std::string parseWindowName(const Word& word, WindowName& name)
{
    if (word.quoted) {
        name = WindowName{WindowName::Kind::Caption, word.text, 0};
        return "";
    }
    std::string_view text = word.text;
    // The prefix alone settles that the word is meant as a handle, so "0x12" gets the message
    // about handles and not the one about module names.
    if (text.size() >= 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X')) {
        unsigned value = 0;
        const char* end = text.data() + text.size();
        auto [stop, error] = std::from_chars(text.data() + 2, end, value, 16);
        // The length of 6 leaves exactly four digits, so the value always fits the 16 bits it is
        // cast to: "0x0A2C" gives 2604. from_chars does not accept the "0x" itself, which is why
        // reading starts 2 characters in.
        if (text.size() != 6 || stop != end || error != std::errc())
            return "'" + word.text + "' is not a window handle (0x and four hex digits)";
        name = WindowName{WindowName::Kind::Handle, word.text, static_cast<uint16_t>(value)};
        return "";
    }
    if (!checkModuleName(text).empty())
        return "'" + word.text +
               "' names no window: a WINDOW is a module's full file name (as "
               "C:\\APPS\\EDIT.EXE), a caption in double quotes or a handle 0xNNNN";
    name = WindowName{WindowName::Kind::Module, word.text, 0};
    return "";
}

long checkedInteger(std::string_view text)
{
    long value = 0;
    // The full range of long is allowed because narrower limits belong to the earlier check of the
    // line. The message serves only the assertion, which vanishes in a build with NDEBUG; the
    // attribute avoids a warning there.
    [[maybe_unused]] std::string error = parseInteger(text, LONG_MIN, LONG_MAX, value);
    assert(error.empty() && "the line was checked before it ran");
    return value;
}

WindowName checkedWindowName(const Word& word)
{
    WindowName name;
    [[maybe_unused]] std::string error = parseWindowName(word, name);
    assert(error.empty() && "the line was checked before it ran");
    return name;
}

std::string describe(const WindowName& name)
{
    // Writes the form that parseWindowName reads back as the same kind: a caption regains its
    // quotes, and a handle is spelled from its number, not from the word first typed.
    switch (name.kind) {
    case WindowName::Kind::Module: return name.text;
    case WindowName::Kind::Caption: return quoted(name.text);
    case WindowName::Kind::Handle: return handleText(name.handle);
    }
    return "";
}

} // namespace cli
