/*
 * Turns desktop data into the text an operator reads. windowLine builds one line from the smaller
 * formatters for handles, quoted captions, show states and rectangles, and desktopLines calls it
 * for each window in the order the view holds them. None of it keeps state between calls.
 */
#include "listing.h"

#include <cstdio>

namespace cli {

std::string handleText(uint16_t handle)
{
    // Room for "0x", four digits and the closing null, seven characters in all; a 16-bit handle
    // never needs more than four hex digits.
    char text[8];
    std::snprintf(text, sizeof text, "0x%04X", static_cast<unsigned>(handle));
    return text;
}

std::string quoted(std::string_view text)
{
    std::string result = "\"";
    for (char c : text) {
        result += c;
        if (c == '"') result += '"';
    }
    return result + '"';
}

std::string rectText(const plat::Rect& rect)
{
    return std::to_string(rect.left) + ' ' + std::to_string(rect.top) + ' ' +
           std::to_string(rect.right) + ' ' + std::to_string(rect.bottom);
}

std::string_view showStateName(plat::ShowState state)
{
    switch (state) {
    case plat::ShowState::Normal: return "normal";
    case plat::ShowState::Minimized: return "minimized";
    case plat::ShowState::Maximized: return "maximized";
    }
    return "";
}

WindowState stateOf(const plat::WindowView& window)
{
    if (!window.visible) return WindowState::Hidden;
    switch (window.state) {
    case plat::ShowState::Normal: return WindowState::Normal;
    case plat::ShowState::Minimized: return WindowState::Minimized;
    case plat::ShowState::Maximized: return WindowState::Maximized;
    }
    return WindowState::Normal;
}

std::string windowLine(const plat::WindowView& window)
{
    std::string line = handleText(window.handle);
    line += ' ';
    line += window.module;
    line += ' ';
    line += quoted(window.caption);
    line += ' ';
    // The show state and the visibility are both written, so a hidden window can read "minimized
    // hidden" where stateOf gives only Hidden.
    line += showStateName(window.state);
    line += window.visible ? " visible " : " hidden ";
    line += rectText(window.rect);
    return line;
}

std::vector<std::string> desktopLines(const plat::DesktopView& desktop)
{
    std::vector<std::string> lines;
    lines.reserve(desktop.windows.size());
    for (const plat::WindowView& window : desktop.windows) lines.push_back(windowLine(window));
    return lines;
}

} // namespace cli
