/*
 * Compares what the machine shows with what a script expects and words the difference. The
 * functions take values already read from the machine and change nothing, so they can be called
 * again on a later snapshot. Those about windows find their candidates through windowsNamed and
 * describe them with the listing's helpers, so that a failure reads like the desktop listing.
 * Profile values, box captions and box texts must match exactly, while key names in a list, menu
 * items and directories match without regard to case.
 */
#include "expectations.h"

#include "box_texts.h"
#include "listing.h"
#include "window_names.h"

#include <algorithm>

namespace cli {

namespace {

std::string joined(const std::vector<std::string>& words, std::string_view between = " ")
{
    std::string text;
    for (const std::string& word : words) {
        if (!text.empty()) text += between;
        text += word;
    }
    return text;
}

// Serves as the found text when a value was expected and as the expected text when the key should
// be missing, so both messages read alike.
std::string noKeyText(std::string_view section, std::string_view key)
{
    return "no key " + std::string(key) + " in section " + std::string(section);
}

// Without a rectangle the state alone decides; with one, all of it must be equal, with no
// tolerance.
bool holds(const plat::WindowView& window, WindowState state, const std::optional<plat::Rect>& rect)
{
    return stateOf(window) == state && (!rect || window.rect == *rect);
}

std::string_view cursorName(plat::CursorShape shape)
{
    switch (shape) {
    case plat::CursorShape::Arrow: return "arrow";
    case plat::CursorShape::Wait: return "wait";
    case plat::CursorShape::Other: return "another cursor";
    }
    return "";
}

// A directory written with a final backslash is the same directory, except at a drive's root.
std::string_view withoutFinalSeparator(std::string_view path)
{
    if (path.size() > 3 && path.back() == '\\') path.remove_suffix(1);
    return path;
}

} // namespace

Verdict expectBox(const std::optional<plat::WindowView>& box,
                  const std::optional<std::string>& caption, std::string_view text)
{
    std::string expected = caption ? quoted(*caption) + " " + quoted(text) : quoted(text);
    if (!box) return Mismatch{expected, "no box"};
    // An absent caption holds for any box, but a wrong one makes every text below fail, even one
    // that is equal.
    bool captionHolds = !caption || box->caption == *caption;
    // A box can show several texts, and one that equals the expected text in full is enough.
    for (const std::string& shown : boxTexts(*box)) {
        if (captionHolds && shown == text) return std::nullopt;
    }
    return Mismatch{expected, boxLine(*box)};
}

Verdict expectNoBox(const std::optional<plat::WindowView>& box)
{
    if (!box) return std::nullopt;
    return Mismatch{"no box", boxLine(*box)};
}

Verdict expectWindow(const plat::DesktopView& desktop, const WindowName& name, WindowState state,
                     const std::optional<plat::Rect>& rect)
{
    std::string expected = describe(name) + " " + std::string(windowStateName(state));
    if (rect) expected += " " + rectText(*rect);
    std::vector<std::string> seen;
    // One fitting window is enough: if the first Notepad is an icon and the second has the
    // expected state, the expectation holds. The windows that did not fit are collected so that
    // the message can show them all.
    for (const plat::WindowView* window : windowsNamed(desktop, name)) {
        if (holds(*window, state, rect)) return std::nullopt;
        seen.push_back(windowLine(*window));
    }
    // Tells a name that no window has from windows that are there in another state or place.
    if (seen.empty()) return Mismatch{expected, noWindowText(name)};
    return Mismatch{expected, joined(seen, "; ")};
}

Verdict expectWindowCount(const plat::DesktopView& desktop, std::string_view module, long count)
{
    WindowName name{WindowName::Kind::Module, std::string(module), 0};
    long found = static_cast<long>(windowsNamed(desktop, name).size());
    if (found == count) return std::nullopt;
    return Mismatch{std::to_string(count) + " windows of " + std::string(module),
                    std::to_string(found)};
}

// Gives each module the index of its first window in the desktop's list and asks for strictly
// rising indices. Modules A and B at 2 and 0 fail, and the message gives the found order as B A.
// Other windows may stand between them. A module named twice has the same index twice and so
// fails.
Verdict expectOrder(const plat::DesktopView& desktop, const std::vector<std::string>& modules)
{
    std::vector<std::pair<std::size_t, std::string>> places;
    for (const std::string& module : modules) {
        WindowName name{WindowName::Kind::Module, module, 0};
        std::vector<const plat::WindowView*> windows = windowsNamed(desktop, name);
        // A module without a window ends the comparison here, before front() is called on an empty
        // list.
        if (windows.empty()) return Mismatch{joined(modules), noWindowText(name)};
        // The subtraction gives an index only because windowsNamed's pointers point into
        // desktop.windows itself; pointers to copies would make it meaningless.
        places.emplace_back(static_cast<std::size_t>(windows.front() - desktop.windows.data()),
                            module);
    }
    bool inOrder = true;
    for (std::size_t i = 1; i < places.size(); ++i)
        inOrder = inOrder && places[i - 1].first < places[i].first;
    if (inOrder) return std::nullopt;
    // The index comes first in each pair, so sorting puts the modules in the order in which they
    // really stand.
    std::sort(places.begin(), places.end());
    std::vector<std::string> found;
    for (const auto& place : places) found.push_back(place.second);
    return Mismatch{joined(modules), joined(found)};
}

Verdict expectProfileValue(std::string_view section, std::string_view key,
                           std::string_view expected, const std::optional<std::string>& found)
{
    // A key with an empty value is not a missing key: it equals an expected empty text, and a
    // missing key does not.
    if (found && *found == expected) return std::nullopt;
    return Mismatch{quoted(expected), found ? quoted(*found) : noKeyText(section, key)};
}

Verdict expectNoKey(std::string_view section, std::string_view key,
                    const std::optional<std::string>& found)
{
    if (!found) return std::nullopt;
    return Mismatch{noKeyText(section, key), std::string(key) + "=" + *found};
}

Verdict expectNoSection(std::string_view section, bool present,
                        const std::vector<std::string>& keys)
{
    // Presence decides, not the keys: a section that is there with no keys still fails, and the
    // message says so.
    if (!present) return std::nullopt;
    std::string found = "section " + std::string(section);
    found += keys.empty() ? " with no keys" : " with keys " + joined(keys);
    return Mismatch{"no section " + std::string(section), found};
}

Verdict expectKeys(const std::vector<std::string>& found, const std::vector<std::string>& expected)
{
    bool same = found.size() == expected.size();
    // Stops at the first difference, and does not start when the sizes differ, so expected[i]
    // stays within its list.
    for (std::size_t i = 0; same && i < found.size(); ++i)
        same = equalsIgnoringCase(found[i], expected[i]);
    if (same) return std::nullopt;
    return Mismatch{joined(expected), found.empty() ? "no keys" : joined(found)};
}

Verdict expectCursor(plat::CursorShape found, plat::CursorShape expected)
{
    if (found == expected) return std::nullopt;
    return Mismatch{std::string(cursorName(expected)), std::string(cursorName(found))};
}

// The first item whose visible text equals the name decides; later ones are not looked at. No menu
// at all and a menu without the item are both mismatches, even when unchecked was expected, so
// that a misspelled item cannot pass.
Verdict expectMenuCheck(const std::optional<std::vector<plat::MenuItemView>>& menu,
                        std::string_view item, bool checked)
{
    std::string expected = std::string(item) + (checked ? " checked" : " unchecked");
    if (!menu) return Mismatch{expected, "a menu never opened"};
    std::vector<std::string> items;
    for (const plat::MenuItemView& shown : *menu) {
        if (shown.separator) continue;
        std::string text = visibleText(shown.text);
        if (equalsIgnoringCase(text, item)) {
            if (shown.checked == checked) return std::nullopt;
            return Mismatch{expected, text + (shown.checked ? " checked" : " unchecked")};
        }
        // Kept for the last message, which lists the items that were there when none had the name.
        items.push_back(quoted(text));
    }
    return Mismatch{expected, "a menu without that item (" + joined(items) + ")"};
}

Verdict expectCount(long found, long expected, std::string_view what)
{
    if (found == expected) return std::nullopt;
    return Mismatch{std::to_string(expected) + " " + std::string(what), std::to_string(found)};
}

Verdict expectExitCode(const std::optional<int>& found, long expected)
{
    // No ended task fails every expected code, 0 included.
    if (found && *found == expected) return std::nullopt;
    return Mismatch{"exit code " + std::to_string(expected),
                    found ? "exit code " + std::to_string(*found) : "no task of it ended"};
}

Verdict expectDirectory(const std::optional<std::string>& found, std::string_view expected)
{
    if (found && equalsIgnoringCase(withoutFinalSeparator(*found), withoutFinalSeparator(expected)))
        return std::nullopt;
    return Mismatch{std::string(expected), found ? *found : "no start of it since the boot"};
}

} // namespace cli
