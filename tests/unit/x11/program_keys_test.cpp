/*
 * Checks what a key typed at a program's window means to the operator: a key with a name, a new
 * text for a dialog's edit, or a button or check box chosen by its underlined letter. Each
 * function answers nullopt when the key is not one for it. The boxes come from runBox, whose
 * label, edit and OK button stand at the indexes 0, 1 and 2; the tests change them by index, so
 * that order has to stay.
 */
#include "program_keys.h"

#include <windows.h>

#include <gtest/gtest.h>

namespace x11 {
namespace {

// name is nullopt for a key that has no operator name.
struct KeyCase {
    uint32_t keysym;
    bool control;
    std::optional<std::string> name;
};

TEST(OperatorKeyName, NamesTheKeysTheOperatorKnows)
{
    // Control becomes part of the name: 0xFFC3 is F6 alone and Ctrl+F6 with it. Neighbouring
    // keysyms are not taken along, so F5, one below F6, has no name.
    const KeyCase cases[] = {
        {0xFF0D, false, "Enter"},  {0xFF8D, false, "Enter"}, // the keypad's Enter too
        {0xFF1B, false, "Esc"},    {0xFF51, false, "Left"},    {0xFF54, false, "Down"},
        {0xFFFF, false, "Delete"}, {0xFFC3, false, "F6"},      {0xFF09, true, "Ctrl+Tab"},
        {0xFFC3, true, "Ctrl+F6"}, {'a', false, std::nullopt}, {0xFFC2, false, std::nullopt}, // F5
    };
    for (const KeyCase& c : cases)
        EXPECT_EQ(operatorKeyName(c.keysym, c.control), c.name) << std::hex << c.keysym;
}

// None of the controls is given the focus here. The cases that use the box unchanged show that
// typed keys then go to its edit.
plat::WindowView runBox(const std::string& commandLine)
{
    plat::WindowView box;
    box.kind = plat::WindowKind::Dialog;
    box.caption = "Run";
    plat::ControlView label;
    label.className = "STATIC";
    label.text = "&Command Line:";
    plat::ControlView edit;
    edit.className = "Edit";
    edit.text = commandLine;
    plat::ControlView button;
    button.className = "BUTTON";
    button.text = "OK";
    box.controls = {label, edit, button};
    return box;
}

// text is the edit's whole text after the key, not the character typed. An empty string and
// nullopt differ: Backspace in an empty edit is taken and leaves "", while Enter is not the edit's
// key.
struct EditCase {
    const char* name;
    plat::WindowView box;
    uint32_t keysym;
    std::optional<std::string> text;
};

TEST(EditedBoxText, AddsTheCharacterTypedOrTakesTheLastAway)
{
    plat::WindowView message = runBox("xlo");
    message.kind = plat::WindowKind::MessageBox;
    plat::WindowView noEdit = runBox("");
    noEdit.controls.erase(noEdit.controls.begin() + 1);
    // A second edit with the focus takes the keys; a focused button leaves them to the box.
    plat::WindowView secondFocused = runBox("xlo");
    // Puts a copy of the edit before the OK button, which moves on to index 3. vector::insert
    // allows the copied element to come from the same vector.
    secondFocused.controls.insert(secondFocused.controls.begin() + 2, secondFocused.controls[1]);
    secondFocused.controls[2].text = "/tmp";
    secondFocused.controls[2].focused = true;
    plat::WindowView buttonFocused = runBox("xlo");
    // Index 2 is the OK button in this box, as nothing was inserted.
    buttonFocused.controls[2].focused = true;
    // A Latin-1 character's keysym is its own code, so 0xE9 goes into the text as that byte. Other
    // characters have keysyms of 0x1000000 plus their Unicode value: 0x10020AC is the euro sign,
    // U+20AC, and is not taken.
    const EditCase cases[] = {
        {"a letter at the end", runBox("xlo"), 'g', "xlog"},
        {"into an empty edit", runBox(""), 'x', "x"},
        {"a blank", runBox("xterm"), ' ', "xterm "},
        {"Latin-1 is the machine's own", runBox("caf"), 0xE9, "caf\xE9"},
        {"Backspace", runBox("xlogo"), 0xFF08, "xlog"},
        {"Backspace in an empty edit", runBox(""), 0xFF08, ""},
        {"Enter is the box's", runBox("xlogo"), 0xFF0D, std::nullopt},
        {"a character outside Latin-1", runBox("x"), 0x10020AC, std::nullopt},
        {"a message box has no edit", message, 'x', std::nullopt},
        {"a dialog without an edit", noEdit, 'x', std::nullopt},
        {"the focused edit", secondFocused, 'x', "/tmpx"},
        {"a focused button", buttonFocused, 'x', std::nullopt},
    };
    for (const EditCase& c : cases) EXPECT_EQ(editedBoxText(c.box, c.keysym), c.text) << c.name;
}

// Push buttons and check boxes share the class BUTTON; the style alone tells them apart.
plat::ControlView button(const std::string& text, uint32_t style)
{
    plat::ControlView control;
    control.className = "BUTTON";
    control.text = text;
    control.style = style;
    return control;
}

// choice holds the control's text without its mark and whether it is a check box.
struct LetterCase {
    const char* name;
    plat::WindowView box;
    char letter;
    std::optional<DialogControlChoice> choice;
};

TEST(DialogControlForLetter, IsTheButtonOrCheckBoxThatUnderlinesIt)
{
    plat::WindowView run = runBox("");
    run.controls.push_back(button("Run &Minimized", BS_AUTOCHECKBOX));
    run.controls.push_back(button("&Browse...", BS_PUSHBUTTON));
    plat::WindowView plainCheckBox = runBox("");
    // Windows toggles a BS_AUTOCHECKBOX itself and leaves a BS_CHECKBOX to the program. Both must
    // count as check boxes here.
    plainCheckBox.controls.push_back(button("&Ask first", BS_CHECKBOX));
    plat::WindowView hidden = run;
    // The copy was made after both buttons were added, so back() is Browse, the one the letter b
    // would choose.
    hidden.controls.back().visible = false;
    plat::WindowView message = run;
    message.kind = plat::WindowKind::MessageBox;
    // The letter is matched to the one after the mark, in either case, and the answer drops the
    // mark: "Run &Minimized" gives "Run Minimized". The c case looks at the label "&Command
    // Line:", whose mark must not choose anything because it is a static.
    const LetterCase cases[] = {
        {"a check box, by its text as the operator checks it", run, 'm',
         DialogControlChoice{"Run Minimized", true}},
        {"any case", run, 'M', DialogControlChoice{"Run Minimized", true}},
        {"a push button", run, 'b', DialogControlChoice{"Browse...", false}},
        {"a check box that is no auto check box", plainCheckBox, 'a',
         DialogControlChoice{"Ask first", true}},
        {"OK underlines nothing", run, 'o', std::nullopt},
        {"a static's mark is no button's", run, 'c', std::nullopt},
        {"a hidden button", hidden, 'b', std::nullopt},
        {"a message box's buttons are the box's own keys", message, 'm', std::nullopt},
    };
    for (const LetterCase& c : cases)
        EXPECT_EQ(dialogControlForLetter(c.box, c.letter), c.choice) << c.name;
}

} // namespace
} // namespace x11
