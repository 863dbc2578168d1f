// The expectations: each reads what the machine shows and hands it to its comparison.
#include "script_actions.h"

#include "arguments.h"
#include "expectations.h"
#include "window_names.h"

namespace cli::expect {

namespace {

// Turns a comparison's result into a step's outcome: no mismatch is done, a mismatch is failed and
// not an error, with both texts in one sentence.
StepOutcome judged(const Verdict& verdict)
{
    if (!verdict) return StepOutcome::done();
    return StepOutcome::failed("expected " + verdict->expected + ", found " + verdict->found);
}

} // namespace

StepOutcome box(SessionContext& context, Args args)
{
    std::optional<std::string> caption;
    // With two words the first is the caption; with one there is only the text, which is the last
    // word either way.
    if (args.size() == 2) caption = args[0].text;
    return judged(expectBox(context.machine.topBox(), caption, args.back().text));
}

StepOutcome noBox(SessionContext& context, Args)
{
    return judged(expectNoBox(context.machine.topBox()));
}

StepOutcome window(SessionContext& context, Args args)
{
    WindowState state = WindowState::Normal;
    // The result is not looked at, because the grammar has already parsed this word as a state
    // before the action runs.
    parseWindowState(args[1].text, state);
    std::optional<plat::Rect> rect;
    // The grammar lets through two words or six, so six means that the four coordinates follow the
    // window and the state.
    if (args.size() == 6) rect = rectAt(args, 2);
    return judged(expectWindow(context.machine.desktop(), checkedWindowName(args[0]), state, rect));
}

// The count has passed the grammar's check for a number from 0 up, so 0 can be used to expect no
// window of the module.
StepOutcome windows(SessionContext& context, Args args)
{
    return judged(
        expectWindowCount(context.machine.desktop(), args[0].text, checkedInteger(args[1].text)));
}

StepOutcome order(SessionContext& context, Args args)
{
    std::vector<std::string> modules;
    for (const Word& word : args) modules.push_back(word.text);
    return judged(expectOrder(context.machine.desktop(), modules));
}

StepOutcome profile(SessionContext& context, Args args)
{
    const std::string& section = args[0].text;
    const std::string& key = args[1].text;
    return judged(
        expectProfileValue(section, key, args[2].text, context.machine.profileRead(section, key)));
}

// One word asks about the whole section, two about a single key. The section's presence is asked
// for apart from its keys, since a section can be there and hold none.
StepOutcome noProfile(SessionContext& context, Args args)
{
    const std::string& section = args[0].text;
    if (args.size() == 2)
        return judged(
            expectNoKey(section, args[1].text, context.machine.profileRead(section, args[1].text)));
    return judged(expectNoSection(section, context.machine.profileHasSection(section),
                                  context.machine.profileKeys(section)));
}

StepOutcome keys(SessionContext& context, Args args)
{
    std::vector<std::string> expected;
    // The first word is the section; the rest are the keys in the order they must stand in.
    for (const Word& word : args.subspan(1)) expected.push_back(word.text);
    return judged(expectKeys(context.machine.profileKeys(args[0].text), expected));
}

StepOutcome cursor(SessionContext& context, Args args)
{
    plat::CursorShape expected =
        args[0].text == "wait" ? plat::CursorShape::Wait : plat::CursorShape::Arrow;
    return judged(expectCursor(context.machine.cursor(), expected));
}

namespace {

// Shared by checkedItem and uncheckedItem, which differ only in the state they ask for.
StepOutcome menuCheck(SessionContext& context, Args args, bool checked)
{
    WindowName name = checkedWindowName(args[0]);
    uint16_t handle = 0;
    // A window that is not there is a failed expectation, with findWindow's reason as what was
    // found. The handle is used only when that reason is empty.
    if (std::string missing = findWindow(context.machine.desktop(), name, handle); !missing.empty())
        return judged(Mismatch{args[1].text + (checked ? " checked" : " unchecked"), missing});
    return judged(expectMenuCheck(context.machine.lastShownMenu(handle), args[1].text, checked));
}

} // namespace

StepOutcome checkedItem(SessionContext& context, Args args)
{
    return menuCheck(context, args, true);
}

StepOutcome uncheckedItem(SessionContext& context, Args args)
{
    return menuCheck(context, args, false);
}

// Reads the number of tasks running now; started below reads the number of starts, which is a
// separate count of the same record.
StepOutcome running(SessionContext& context, Args args)
{
    return judged(expectCount(context.machine.module(args[0].text).running,
                              checkedInteger(args[1].text), "running"));
}

// The code may be absent, when no task of the module has ended; expectExitCode treats that as a
// mismatch and not as 0.
StepOutcome exitCode(SessionContext& context, Args args)
{
    return judged(expectExitCode(context.machine.module(args[0].text).lastExitCode,
                                 checkedInteger(args[1].text)));
}

StepOutcome started(SessionContext& context, Args args)
{
    return judged(expectCount(context.machine.module(args[0].text).started,
                              checkedInteger(args[1].text), "starts"));
}

StepOutcome directory(SessionContext& context, Args args)
{
    return judged(expectDirectory(context.machine.currentDirectory(), args[0].text));
}

StepOutcome startedIn(SessionContext& context, Args args)
{
    plat::ModuleRecord record = context.machine.module(args[0].text);
    std::optional<std::string> found;
    // An empty directory in the record is passed on as nothing, so that the message says there was
    // no start instead of showing a blank path.
    if (!record.lastStartedIn.empty()) found = record.lastStartedIn;
    return judged(expectDirectory(found, args[1].text));
}

} // namespace cli::expect
