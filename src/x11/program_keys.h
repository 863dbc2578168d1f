// The keys a person types into a machine window that has the focus, through the operator's own
// doors: the keys the operator's `key` knows reach the window's focus as WM_KEYDOWN, and in a
// box the characters typed and Backspace change the text of its edit control, as `type` does.
#pragma once

#include "machine.h"
#include "views.h"

#include <cstdint>
#include <optional>
#include <string>

namespace x11 {

// The operator's name of a key ("Enter", "Ctrl+Tab"); nullopt for a key it does not know.
std::optional<std::string> operatorKeyName(uint32_t keysym, bool control);
// The machine's character a key types (Latin-1 is Windows-1252 there); nullopt for none.
std::optional<char> typedCharacter(uint32_t keysym);
// The text of the box's edit control after the key: a character added at its end, Backspace
// taking the last one away; nullopt when the key does not edit or the box has no edit control.
std::optional<std::string> editedBoxText(const plat::WindowView& box, uint32_t keysym);

// The button or check box of a dialog that Alt and a letter press: the one that underlines the
// letter, by its text without the mark, as the operator's `answer` and `check` take it.
struct DialogControlChoice {
    std::string label;
    bool checkBox = false;
    friend bool operator==(const DialogControlChoice&, const DialogControlChoice&) = default;
};
std::optional<DialogControlChoice> dialogControlForLetter(const plat::WindowView& box, char letter);

// Alt and a letter in a dialog: true when it pressed a button or a check box.
bool altLetterInDialog(const plat::WindowView& box, char letter, plat::Machine& machine);
// Tab and Shift+Tab in a dialog, and Space on its focused check box: true when the key moved the
// focus or clicked.
bool focusKeyInBox(const plat::WindowView& box, uint32_t keysym, bool shift,
                   plat::Machine& machine);
// A key in a box: true when it went to the box's edit control.
bool typeIntoBox(const plat::WindowView& box, uint32_t keysym, plat::Machine& machine);
// A key in a program's window (not a box, not a host program's): to its focus, if the operator
// knows the key.
void keyToProgram(const plat::WindowView& window, uint32_t keysym, bool control,
                  plat::Machine& machine);

} // namespace x11
