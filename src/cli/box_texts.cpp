/*
 * Collects what a waiting box shows and joins it into one line. A box that is not a dialog carries
 * its text and buttons ready in the view; for a dialog they are picked from the controls by class
 * name, in the order of the controls, and its button texts pass through visibleText.
 */
#include "box_texts.h"

#include "arguments.h"
#include "listing.h"

namespace cli {

namespace {

// The text of an icon static is the icon's name, which the user never reads.
bool showsItsText(const plat::ControlView& control)
{
    constexpr uint32_t staticTypeMask = 0x0F;
    constexpr uint32_t iconType = 0x03;
    // The type of a static sits in the low four bits of its style, so the other bits must be
    // masked off first: 0x50000003 gives 3, an icon. Controls with no text are left out below as
    // well.
    bool isIcon = equalsIgnoringCase(control.className, "STATIC") &&
                  ((control.style & staticTypeMask) == iconType || control.icon);
    return !isIcon && !control.text.empty();
}

std::vector<std::string> controlTexts(const plat::WindowView& box, std::string_view className)
{
    std::vector<std::string> texts;
    for (const plat::ControlView& control : box.controls) {
        if (equalsIgnoringCase(control.className, className) && showsItsText(control))
            texts.push_back(control.text);
    }
    return texts;
}

} // namespace

std::string visibleText(std::string_view rawText)
{
    std::string_view text = rawText.substr(0, rawText.find('\t'));
    std::string plain;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // Skips the mark and takes the next character as it is, so "&&" gives one "&" and "E&xit"
        // gives "Exit". A "&" at the very end has nothing to mark and stays.
        if (text[i] == '&' && i + 1 < text.size()) ++i;
        plain += text[i];
    }
    return plain;
}

// A dialog's texts are its text controls and the lines of its list boxes (the Task List's
// window titles).
std::vector<std::string> boxTexts(const plat::WindowView& box)
{
    if (box.kind != plat::WindowKind::Dialog) return {box.boxText};
    std::vector<std::string> texts = controlTexts(box, "STATIC");
    // Lines of lists follow after all the static texts, wherever the list stands among the
    // controls. Controls without items add nothing.
    for (const plat::ControlView& control : box.controls)
        texts.insert(texts.end(), control.listItems.begin(), control.listItems.end());
    return texts;
}

std::vector<std::string> boxButtons(const plat::WindowView& box)
{
    if (box.kind != plat::WindowKind::Dialog) return box.buttons;
    std::vector<std::string> buttons;
    for (const std::string& text : controlTexts(box, "BUTTON"))
        buttons.push_back(visibleText(text));
    return buttons;
}

std::string boxLine(const plat::WindowView& box)
{
    std::string line = "box " + quoted(box.caption) + ":";
    for (const std::string& text : boxTexts(box)) line += " " + text;
    for (const std::string& button : boxButtons(box)) line += " [" + button + "]";
    return line;
}

} // namespace cli
