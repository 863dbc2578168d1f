/*
 * Sizes a message box's window from its content, then places the parts inside that window's client
 * area. messageBoxRect adds the frame and caption around the content, messageBoxClient takes them
 * off again, and layoutMessageBox works inward from the result. Sizing and placing share the
 * constants and helpers here, so a change to the arithmetic of one must be matched in the other.
 */
#include "message_box_layout.h"

#include "text_metrics.h"

#include <algorithm>

namespace plat {
namespace {

constexpr int kMargin = 16;
constexpr int kIconSize = 32;
constexpr int kButtonWidth = 72;
constexpr int kButtonHeight = 26;
constexpr int kButtonGap = 14;
constexpr int kButtonPadding = 24; // a button is wider than its text by this much, at least
constexpr int kBelowButtons = 12;
constexpr int kTextToButtons = 8; // the text's area ends this far above the buttons

int textLeftOf(bool hasIcon)
{
    return kMargin + (hasIcon ? kIconSize + kMargin : 0);
}

int buttonWidth(const std::string& text)
{
    // The minimum holds until the text passes 48 pixels; a 60-pixel text gives 84.
    return std::max(kButtonWidth, textWidth(text) + kButtonPadding);
}

int buttonRowWidth(const std::vector<std::string>& buttons)
{
    int total = 0;
    for (const std::string& button : buttons) total += buttonWidth(button) + kButtonGap;
    // The loop adds a gap after each button, so the last one is taken off; with no buttons that
    // gives -14, raised to 0.
    return std::max(0, total - kButtonGap);
}

} // namespace

Rect messageBoxRect(std::string_view text, bool hasIcon, const std::vector<std::string>& buttons,
                    int screenWidth, int screenHeight)
{
    const int textLeft = textLeftOf(hasIcon);
    const int room = screenWidth - 2 * kBoxFrame - textLeft - kMargin;
    const std::vector<std::string> lines = wrapText(text, std::min(kBoxTextMaxWidth, room));
    const int textHeight = static_cast<int>(lines.size()) * kSystemLineHeight;
    const int clientWidth =
        std::max(textLeft + widestLine(lines) + kMargin, buttonRowWidth(buttons) + 2 * kMargin);
    const int contentHeight = std::max(hasIcon ? kIconSize : 0, textHeight);
    const int clientHeight = kMargin + contentHeight + kMargin + kButtonHeight + kBelowButtons;
    const int width = std::min(clientWidth + 2 * kBoxFrame, screenWidth);
    const int height = clientHeight + 2 * kBoxFrame + kBoxCaption;
    const int left = std::max(0, (screenWidth - width) / 2);
    // A box taller than the screen starts at 0, which keeps its caption in view while the bottom
    // runs off.
    const int top = std::max(0, (screenHeight - height) / 2);
    return {left, top, left + width, top + height};
}

Rect messageBoxClient(const Rect& window)
{
    return {window.left + kBoxFrame, window.top + kBoxFrame + kBoxCaption, window.right - kBoxFrame,
            window.bottom - kBoxFrame};
}

MessageBoxLayout layoutMessageBox(const Rect& client, std::string_view text, bool hasIcon,
                                  const std::vector<std::string>& buttons)
{
    MessageBoxLayout layout;
    const int buttonTop = client.bottom - kBelowButtons - kButtonHeight;
    int left = (client.left + client.right - buttonRowWidth(buttons)) / 2;
    for (const std::string& button : buttons) {
        const int width = buttonWidth(button);
        layout.buttons.push_back({left, buttonTop, left + width, buttonTop + kButtonHeight});
        left += width + kButtonGap;
    }

    const int top = client.top + kMargin;
    if (hasIcon)
        layout.icon = {client.left + kMargin, top, client.left + kMargin + kIconSize,
                       top + kIconSize};
    layout.text = {client.left + textLeftOf(hasIcon), top, client.right - kMargin,
                   buttonTop - kTextToButtons};
    const int width = std::max(0, layout.text.right - layout.text.left);
    // For a client sized by messageBoxRect, this width is at least the widest line measured there
    // and within the limit used there, so wrapping again breaks at the same places.
    layout.lines = wrapText(text, std::min(kBoxTextMaxWidth, width));
    // A text shorter than the icon stands in the middle of the icon's height.
    const int textHeight = static_cast<int>(layout.lines.size()) * kSystemLineHeight;
    // One line of 16 moves down 8; two lines already fill the 32 and stay.
    if (hasIcon && textHeight < kIconSize) layout.text.top += (kIconSize - textHeight) / 2;
    return layout;
}

} // namespace plat
