// The kinds of word a script line is made of, and how each is read: numbers, buttons, window
// states, DOS paths and the three ways of naming a window. Each reader returns why the word is
// not of its kind, empty when it is.
#pragma once

#include "script_lexer.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace cli {

std::string parseInteger(std::string_view text, long minimum, long maximum, long& value);

// Yes, No, OK and Cancel in any case, given back as the machine spells them, or a command id.
std::string parseButton(std::string_view text, std::string& button);

enum class WindowState { Normal, Minimized, Maximized, Hidden };
std::string parseWindowState(std::string_view text, WindowState& state);
std::string_view windowStateName(WindowState state);

// A path that the simulated disk would take: no character DOS refuses in a name, a drive that
// is a letter, and no ".." above the root of a rooted path.
std::string checkDosPath(std::string_view path);
// A module's full file name, as GetModuleFileName gives it: drive, colon, backslash, names.
std::string checkModuleName(std::string_view name);

struct WindowName {
    enum class Kind { Module, Caption, Handle };
    Kind kind = Kind::Module;
    std::string text; // the module file name or the caption
    uint16_t handle = 0;
};

// A quoted word is a caption; "0x" and four hex digits a handle; anything else a module name.
std::string parseWindowName(const Word& word, WindowName& name);
std::string describe(const WindowName& name); // "C:\APPS\EDIT.EXE", "\"Edit\"", "0x0A2C"

// The values of words that the check of their line has passed.
long checkedInteger(std::string_view text);
WindowName checkedWindowName(const Word& word);

// Compares without regard to the case of A-Z, as DOS file names and profile names compare.
bool equalsIgnoringCase(std::string_view a, std::string_view b);

} // namespace cli
