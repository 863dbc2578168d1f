// The commands of the user's hand inside a program's window and in a box (the menu bar, a
// double click on an item, keys, typing into a box and its check boxes), and those that look
// inside: at a window's child windows and at a file of the simulated disk.
#include "script_actions.h"

#include "window_actions.h"

#include "arguments.h"
#include "listing.h"
#include "window_names.h"

namespace cli::act {

StepOutcome chooseMenu(SessionContext& context, Args args)
{
    // The item is optional: with two arguments it stays nullopt, which is not the same as an empty
    // item name.
    std::optional<std::string_view> item;
    if (args.size() > 2) item = args[2].text;
    return onWindow(context, args, [&](uint16_t handle) {
        return context.machine.chooseMenu(handle, args[1].text, item);
    });
}

StepOutcome openItem(SessionContext& context, Args args)
{
    return onWindow(context, args, [&](uint16_t handle) {
        return context.machine.openItem(handle, args[1].text);
    });
}

namespace {

// Both click commands come through here and differ only in the constant passed on as `twice`. The
// coordinates are converted before onWindow is called, which relies on the argument checks made
// before the step runs.
template <bool twice> StepOutcome clickAt(SessionContext& context, Args args)
{
    int x = static_cast<int>(checkedInteger(args[1].text));
    int y = static_cast<int>(checkedInteger(args[2].text));
    return onWindow(context, args,
                    [&](uint16_t handle) { return context.machine.click(handle, x, y, twice); });
}

} // namespace

StepOutcome click(SessionContext& context, Args args)
{
    return clickAt<false>(context, args);
}

StepOutcome doubleClick(SessionContext& context, Args args)
{
    return clickAt<true>(context, args);
}

StepOutcome openTaskList(SessionContext& context, Args)
{
    return fromOutcome(context.machine.openTaskList());
}

StepOutcome selectLine(SessionContext& context, Args args)
{
    return fromOutcome(context.machine.selectListItem(args[0].text));
}

StepOutcome pressKey(SessionContext& context, Args args)
{
    return onWindow(context, args, [&](uint16_t handle) {
        return context.machine.pressKey(handle, args[1].text);
    });
}

StepOutcome typeText(SessionContext& context, Args args)
{
    // args holds either the text alone or a label and then the text, so the text is taken from the
    // back. "File name" "a.txt" gives the label "File name" and the text "a.txt"; "a.txt" alone
    // leaves the label nullopt.
    std::optional<std::string_view> label;
    if (args.size() > 1) label = args[0].text;
    return fromOutcome(context.machine.typeText(label, args.back().text));
}

StepOutcome clickCheckBox(SessionContext& context, Args args)
{
    return fromOutcome(context.machine.clickCheckBox(args[0].text));
}

// file PATH LINE...: a text file of the simulated disk, one argument a line, ended by CR LF.
StepOutcome writeTextFile(SessionContext& context, Args args)
{
    std::string text;
    // Every line gets its own CR LF, the last one too: PATH, one, two write "one\r\ntwo\r\n". A
    // path with no lines writes an empty text.
    for (const Word& line : args.subspan(1)) text += line.text + "\r\n";
    return fromOutcome(context.machine.writeFile(args[0].text, text));
}

} // namespace cli::act

namespace cli::expect {

StepOutcome fileLine(SessionContext& context, Args args)
{
    std::string text;
    // A file that cannot be read is a failed expectation rather than an error, and the reason
    // stands where the message tells what was found.
    if (plat::Outcome read = context.machine.readFile(args[0].text, text); !read)
        return StepOutcome::failed("expected " + args[0].text + " to hold \"" + args[1].text +
                                   "\", found " + read.error);
    std::size_t at = 0;
    // at equals the size when the text is empty or ends in a line break; the search then returns
    // npos, which ends the loop. On a last line without a break, npos - at is a huge count that
    // substr cuts to what is left.
    while (at <= text.size()) {
        std::size_t end = text.find_first_of("\r\n", at);
        std::string_view line = std::string_view(text).substr(at, end - at);
        if (line == args[1].text) return StepOutcome::done();
        if (end == std::string::npos) break;
        at = end + 1;
    }
    return StepOutcome::failed("expected " + args[0].text + " to hold the line \"" + args[1].text +
                               "\", found no such line");
}

namespace {

std::string childLine(const plat::ControlView& child)
{
    std::string state(showStateName(child.state));
    return "\"" + child.text + "\" " + (child.visible ? state : "hidden") + " " +
           rectText(child.rect);
}

} // namespace

// expect child WINDOW CAPTION STATE [L T R B]: a child window of WINDOW with that caption.
StepOutcome child(SessionContext& context, Args args)
{
    uint16_t handle = 0;
    // One snapshot serves both the search for the window and the look at its children, so the
    // handle found belongs to the windows walked below.
    plat::DesktopView desktop = context.machine.desktop();
    std::string error = findWindow(desktop, checkedWindowName(args[0]), handle);
    if (!error.empty()) return StepOutcome::error(error);
    WindowState state = WindowState::Normal;
    parseWindowState(args[2].text, state);
    std::optional<plat::Rect> rect;
    // Seven arguments are window, caption, state and four edges. The edges are left off all
    // together, so the count alone tells whether a rectangle is expected.
    if (args.size() == 7) rect = rectAt(args, 3);
    std::string expected = "\"" + args[1].text + "\" " + std::string(windowStateName(state)) +
                           (rect ? " " + rectText(*rect) : "");
    // Several children may share the caption, and one that fits in full is enough. Those that do
    // not fit are collected here for the failure message.
    std::string seen;
    for (const plat::WindowView& window : desktop.windows) {
        if (window.handle != handle) continue;
        for (const plat::ControlView& child : window.controls) {
            if (child.text != args[1].text) continue;
            // Visibility is asked first, as in stateOf: a minimized child that is not visible
            // counts as hidden.
            WindowState found = !child.visible                              ? WindowState::Hidden
                                : child.state == plat::ShowState::Minimized ? WindowState::Minimized
                                : child.state == plat::ShowState::Maximized ? WindowState::Maximized
                                                                            : WindowState::Normal;
            if (found == state && (!rect || child.rect == *rect)) return StepOutcome::done();
            seen += (seen.empty() ? "" : "; ") + childLine(child);
        }
    }
    return StepOutcome::failed("expected " + expected + ", found " +
                               (seen.empty() ? "no child window of that caption" : seen));
}

} // namespace cli::expect
