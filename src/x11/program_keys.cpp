#include "program_keys.h"

#include "picture/text_layout.h"

#include <windows.h>

#include <algorithm>
#include <cctype>
#include <strings.h>

namespace x11 {
namespace {

constexpr uint32_t kKeyBackSpace = 0xFF08;
constexpr uint32_t kKeyTab = 0xFF09;
constexpr uint32_t kKeySpace = 0x20;

struct KeyName {
    uint32_t keysym;
    const char* name;
};

// The keys the operator's `key` knows, by their X keysyms (the keypad's Enter as Enter).
constexpr KeyName kKeys[] = {
    {0xFF0D, "Enter"}, {0xFF8D, "Enter"}, {0xFF1B, "Esc"},  {0xFF09, "Tab"},    {0xFF51, "Left"},
    {0xFF52, "Up"},    {0xFF53, "Right"}, {0xFF54, "Down"}, {0xFFFF, "Delete"}, {0xFFC3, "F6"},
};

bool isClass(const plat::ControlView& control, const char* name)
{
    // Windows class names ignore case, so "Edit" and "EDIT" are the same class.
    return strcasecmp(control.className.c_str(), name) == 0;
}

// The result points into box.controls and lives no longer than the view; nullptr means that no
// edit takes the keys.
const plat::ControlView* editControlOf(const plat::WindowView& box)
{
    // The keys go to the control that has the focus: an edit takes them, any other control
    // leaves them to the box (its buttons' letters). A box that shows no focus types into its
    // first edit, as the operator's `type` without a label does.
    const auto focused = std::find_if(box.controls.begin(), box.controls.end(),
                                      [](const auto& c) { return c.focused; });
    if (focused != box.controls.end()) return isClass(*focused, "EDIT") ? &*focused : nullptr;
    const auto edit = std::find_if(box.controls.begin(), box.controls.end(),
                                   [](const auto& c) { return isClass(c, "EDIT") && c.visible; });
    return edit == box.controls.end() ? nullptr : &*edit;
}

bool focusOnCheckBox(const plat::WindowView& box)
{
    for (const plat::ControlView& control : box.controls) {
        // The low four bits of a button's style hold its kind and the rest are flags: 0x50010003 &
        // 0x0F is 3, BS_AUTOCHECKBOX.
        const uint32_t kind = control.style & 0x0F;
        if (control.focused && isClass(control, "BUTTON") &&
            (kind == BS_CHECKBOX || kind == BS_AUTOCHECKBOX))
            return true;
    }
    return false;
}

} // namespace

std::optional<std::string> operatorKeyName(uint32_t keysym, bool control)
{
    // The prefix goes before whichever name is found, so keysym 0xFFC3 with Ctrl gives "Ctrl+F6".
    for (const KeyName& key : kKeys)
        if (key.keysym == keysym) return (control ? "Ctrl+" : "") + std::string(key.name);
    return std::nullopt;
}

std::optional<char> typedCharacter(uint32_t keysym)
{
    // In these two ranges a keysym equals its Latin-1 code, so the cast is the whole conversion:
    // 0x41 becomes 'A'. The gap from 0x7F to 0x9F holds control codes, and keys such as the arrows
    // lie above 0xFF.
    if ((keysym >= 0x20 && keysym < 0x7F) || (keysym >= 0xA0 && keysym <= 0xFF))
        return char(keysym);
    return std::nullopt;
}

// Gives the whole text as it stands after the key, not the key alone: with "ab" in the edit, c
// gives "abc" and BackSpace gives "a".
std::optional<std::string> editedBoxText(const plat::WindowView& box, uint32_t keysym)
{
    if (box.kind != plat::WindowKind::Dialog) return std::nullopt;
    const plat::ControlView* edit = editControlOf(box);
    if (!edit) return std::nullopt;
    std::string text = edit->text;
    if (keysym == kKeyBackSpace) {
        // pop_back on an empty string is undefined. BackSpace in an empty edit still returns a
        // text, so the key counts as taken.
        if (!text.empty()) text.pop_back();
        return text;
    }
    const std::optional<char> typed = typedCharacter(keysym);
    if (!typed) return std::nullopt;
    return text + *typed;
}

std::optional<DialogControlChoice> dialogControlForLetter(const plat::WindowView& box, char letter)
{
    if (box.kind != plat::WindowKind::Dialog) return std::nullopt;
    for (const plat::ControlView& control : box.controls) {
        if (!control.visible || strcasecmp(control.className.c_str(), "BUTTON") != 0) continue;
        const picture::Label label = picture::parseMnemonic(control.text);
        if (!picture::isMnemonicLetter(label.text, label.underline, letter)) continue;
        const uint32_t kind = control.style & 0x0F;
        return DialogControlChoice{label.text, kind == BS_CHECKBOX || kind == BS_AUTOCHECKBOX};
    }
    return std::nullopt;
}

bool altLetterInDialog(const plat::WindowView& box, char letter, plat::Machine& machine)
{
    const std::optional<DialogControlChoice> choice = dialogControlForLetter(box, letter);
    if (!choice) return false;
    // A check box is clicked by its label, while any other button is given as the box's answer.
    if (choice->checkBox)
        machine.clickCheckBox(choice->label);
    else
        machine.answer(choice->label);
    return true;
}

bool focusKeyInBox(const plat::WindowView& box, uint32_t keysym, bool shift, plat::Machine& machine)
{
    if (box.kind != plat::WindowKind::Dialog) return false;
    if (keysym == kKeyTab) {
        machine.pressKey(box.handle, shift ? "Shift+Tab" : "Tab");
        return true;
    }
    // Space is taken only while a check box has the focus. Otherwise false leaves it free for
    // typeIntoBox, where it is an ordinary character.
    if (keysym != kKeySpace || !focusOnCheckBox(box)) return false;
    machine.pressKey(box.handle, "Space");
    return true;
}

bool typeIntoBox(const plat::WindowView& box, uint32_t keysym, plat::Machine& machine)
{
    const std::optional<std::string> text = editedBoxText(box, keysym);
    if (!text) return false;
    // Sends the complete new text rather than one character, with no label to name the edit.
    machine.typeText(std::nullopt, *text);
    return true;
}

void keyToProgram(const plat::WindowView& window, uint32_t keysym, bool control,
                  plat::Machine& machine)
{
    // Boxes and windows that belong to a host client get nothing from here.
    if (window.kind != plat::WindowKind::Program || window.hostClient != 0) return;
    // Only keys in the table have a name; a plain letter yields nullopt and is not passed on.
    if (const std::optional<std::string> name = operatorKeyName(keysym, control))
        machine.pressKey(window.handle, *name);
}

} // namespace x11
