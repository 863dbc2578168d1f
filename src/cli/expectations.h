// The comparisons behind `expect`: each takes what the machine shows and what the script
// expects, and gives nothing when the expectation holds, else what was expected and what was
// found, in the words of the desktop listing.
#pragma once

#include "arguments.h"

#include "views.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace cli {

struct Mismatch {
    std::string expected;
    std::string found;
};
using Verdict = std::optional<Mismatch>;

Verdict expectBox(const std::optional<plat::WindowView>& box,
                  const std::optional<std::string>& caption, std::string_view text);
Verdict expectNoBox(const std::optional<plat::WindowView>& box);

// Any window of the name in that state, and with that rectangle when one is given.
Verdict expectWindow(const plat::DesktopView& desktop, const WindowName& name, WindowState state,
                     const std::optional<plat::Rect>& rect);
Verdict expectWindowCount(const plat::DesktopView& desktop, std::string_view module, long count);
// The top-most windows of the modules stand in this order, top-most first.
Verdict expectOrder(const plat::DesktopView& desktop, const std::vector<std::string>& modules);

Verdict expectProfileValue(std::string_view section, std::string_view key,
                           std::string_view expected, const std::optional<std::string>& found);
Verdict expectNoKey(std::string_view section, std::string_view key,
                    const std::optional<std::string>& found);
Verdict expectNoSection(std::string_view section, bool present,
                        const std::vector<std::string>& keys);
Verdict expectKeys(const std::vector<std::string>& found, const std::vector<std::string>& expected);

Verdict expectCursor(plat::CursorShape found, plat::CursorShape expected);
// The item as the menu was last shown: checked, or unchecked when `checked` is false.
Verdict expectMenuCheck(const std::optional<std::vector<plat::MenuItemView>>& menu,
                        std::string_view item, bool checked);

// A count of something ("running", "started"), named in the message.
Verdict expectCount(long found, long expected, std::string_view what);
Verdict expectExitCode(const std::optional<int>& found, long expected);
// A DOS drive and directory; a nullopt found is a module not started since the boot.
Verdict expectDirectory(const std::optional<std::string>& found, std::string_view expected);

} // namespace cli
