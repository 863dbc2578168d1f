// The commands that change the world, drive the session and look at it.
#include "script_actions.h"

#include "window_actions.h"

#include "arguments.h"
#include "listing.h"
#include "picture/desktop_svg.h"
#include "profile_lines.h"
#include "program_file.h"
#include "window_names.h"
#include "winexec_errors.h"
#include "world.h"
#include <chrono>

#include <cerrno>
#include <cstring>
#include <fstream>

namespace cli::act {

namespace {

StepOutcome notRunning()
{
    // One shared wording for the steps that need a booted machine; startIn, endSession and
    // waitTime return it before they touch anything.
    return StepOutcome::error("Windows is not running; boot first");
}

void showLines(std::ostream& out, const std::vector<std::string>& lines)
{
    for (const std::string& line : lines) out << "  " << line << '\n';
}

} // namespace

StepOutcome writeProgram(SessionContext& context, Args args)
{
    // The first word is the file and the words after it are its keys and values, passed on as
    // plain text without their quotes. args[0] is read with no check of its own, so the line must
    // hold at least one word.
    std::vector<std::string> keyValues;
    for (const Word& word : args.subspan(1)) keyValues.push_back(word.text);
    return fromOutcome(context.machine.writeFile(args[0].text, programFileText(keyValues)));
}

StepOutcome removeFile(SessionContext& context, Args args)
{
    return fromOutcome(context.machine.removeFile(args[0].text));
}

StepOutcome writeProfile(SessionContext& context, Args args)
{
    return fromOutcome(context.machine.profileWrite(args[0].text, args[1].text, args[2].text));
}

StepOutcome deleteProfile(SessionContext& context, Args args)
{
    // With one word the key stays unset, which is not the same as an empty key. The value is unset
    // in both forms, and that is how this call differs from the one in writeProfile.
    std::optional<std::string_view> key;
    if (args.size() > 1) key = args[1].text;
    return fromOutcome(context.machine.profileWrite(args[0].text, key, std::nullopt));
}

StepOutcome changeSetting(SessionContext& context, Args args)
{
    // The change is made on a copy. When applySetting refuses the word or saveSettings fails, the
    // function returns before the session or the machine has seen the new value, so the two keep
    // agreeing with each other.
    plat::MachineSettings settings = context.settings;
    if (std::string error = applySetting(args[0].text, args[1].text, settings); !error.empty())
        return StepOutcome::error(error);
    if (std::string error = saveSettings(context.world, settings); !error.empty())
        return StepOutcome::error(error);
    // Reached only once the settings are saved. The session's copy and the machine's are set
    // together, because the next change starts from context.settings.
    context.settings = settings;
    context.machine.setSettings(settings);
    return StepOutcome::done();
}

StepOutcome boot(SessionContext& context, Args)
{
    context.machine.boot();
    return StepOutcome::done();
}

namespace {

// The program's path, then the words after it as the line has them, so that the command tail
// keeps its quotes for WinExec to split as Windows does: `start Z:\USR\BIN\XTERM -T "a b"`.
// One quoted word alone is a whole command line as well.
std::string commandLineOf(Args args)
{
    std::string commandLine = args[0].text;
    for (const Word& word : args.subspan(1)) commandLine += " " + word.written;
    return commandLine;
}

// On a display WinExec returns as soon as the program's process runs: the next step, as the
// person's next action, waits until its window is there, or the program has ended, or 5 seconds
// have passed.
void awaitFirstWindow(LiveScreen& screen, plat::Machine& machine, UINT instance)
{
    // The steady clock keeps the 5 seconds true when the system time is set meanwhile. The loop
    // also ends when the screen is interrupted, so that a stop request does not have to sit out
    // the wait.
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (!machine.startShown(uint16_t(instance)) && !screen.interrupted() &&
           std::chrono::steady_clock::now() < end)
        screen.pump(10);
}

StepOutcome startIn(SessionContext& context, std::string_view directory, Args args)
{
    if (!context.machine.booted()) return notRunning();
    // An empty directory means that none was named, as startProgram passes it, and skips this
    // check. A directory that is missing is printed as a result and the step still counts as done,
    // so it is not reported as an error of the script.
    if (!directory.empty() && !context.machine.hasDirectory(directory)) {
        context.out << "  the working directory " << directory
                    << " is not there: nothing is started\n";
        return StepOutcome::done();
    }
    // The result has two readings: startFailureText gives a text when it stands for a failure, and
    // otherwise it is the instance whose window is awaited. A failed start is printed and, like a
    // missing directory, leaves the step done.
    const UINT result = context.machine.start(commandLineOf(args), directory);
    std::string failure = startFailureText(result);
    if (!failure.empty()) context.out << "  " << failure << '\n';
    // Only a live screen needs the wait, and only after a start that worked, since a failure code
    // is no instance to ask about.
    if (failure.empty() && context.screen)
        awaitFirstWindow(*context.screen, context.machine, result);
    return StepOutcome::done();
}

} // namespace

StepOutcome startProgram(SessionContext& context, Args args)
{
    return startIn(context, "", args);
}

StepOutcome startProgramIn(SessionContext& context, Args args)
{
    // The directory is taken off the front, so startIn sees the program as its first word just as
    // it does for startProgram.
    return startIn(context, args[0].text, args.subspan(1));
}

StepOutcome endSession(SessionContext& context, Args)
{
    if (!context.machine.booted()) return notRunning();
    context.machine.endSession();
    return StepOutcome::done();
}

StepOutcome answerBox(SessionContext& context, Args args)
{
    // Asked first, so that a script that answers too early gets this message and not whatever the
    // machine says about a button.
    if (!context.machine.topBox()) return StepOutcome::error("no box waits for the user");
    std::string button;
    // Brings the word to one spelling: "yes" becomes "Yes", and a command id loses its leading
    // zeros, so "007" becomes "7".
    parseButton(args[0].text, button);
    return fromOutcome(context.machine.answer(button));
}

StepOutcome openMenu(SessionContext& context, Args args)
{
    // Stays unset when the line names only the window; the machine then gets no item at all, not
    // an empty one.
    std::optional<std::string_view> item;
    if (args.size() > 1) item = args[1].text;
    return onWindow(context, args,
                    [&](uint16_t handle) { return context.machine.openMenu(handle, item); });
}

StepOutcome moveWindow(SessionContext& context, Args args)
{
    // The rectangle's words begin at index 1, after the word for the window. It is read before the
    // window is looked up.
    const plat::Rect rect = rectAt(args, 1);
    return onWindow(context, args,
                    [&](uint16_t handle) { return context.machine.move(handle, rect); });
}

StepOutcome waitTime(SessionContext& context, Args args)
{
    if (!context.machine.booted()) return notRunning();
    // Without a word the time stays unset, and the choice of how long to wait is left to the
    // screen or the machine.
    std::optional<uint32_t> ms;
    if (!args.empty()) ms = static_cast<uint32_t>(checkedInteger(args[0].text));
    // On a live display the wait goes through the screen; without one the machine is told
    // directly. Exactly one of the two is called, so the time is not waited twice.
    if (context.screen)
        context.screen->wait(ms);
    else
        context.machine.wait(ms);
    return StepOutcome::done();
}

StepOutcome listDesktop(SessionContext& context, Args)
{
    showLines(context.out, desktopLines(context.machine.desktop()));
    return StepOutcome::done();
}

StepOutcome printProfile(SessionContext& context, Args args)
{
    // The whole profile is read before anything is printed, so a failed read leaves no partial
    // listing. The section only narrows what profileLines makes of the text.
    std::string text;
    if (plat::Outcome read = context.machine.profileText(text); !read)
        return StepOutcome::error(read.error);
    std::optional<std::string_view> section;
    if (!args.empty()) section = args[0].text;
    showLines(context.out, profileLines(text, section));
    return StepOutcome::done();
}

StepOutcome drawPicture(SessionContext& context, Args args)
{
    const std::string& file = args[0].text;
    // The length test keeps substr from starting before the text, and it leaves a file called just
    // ".png" to the SVG branch. "a.PNG" has 5 characters and its last 4 match in any case, so it
    // is a PNG.
    if (file.size() > 4 &&
        equalsIgnoringCase(std::string_view(file).substr(file.size() - 4), ".png")) {
        if (!context.screen)
            return StepOutcome::error("a PNG picture takes a real screen: run the script with "
                                      "dorvalet x11, or draw FILE.svg");
        if (std::string error = context.screen->savePicture(file); !error.empty())
            return StepOutcome::error(error);
        return StepOutcome::done();
    }
    // An existing file is emptied here. The desktop is rendered only when the file could be
    // opened.
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    if (out) out << picture::renderDesktopSvg(context.machine.desktop());
    // Closing by hand pushes the buffered bytes out while the result can still be tested. Left to
    // the destructor, a write that fails at the end, as on a full disk, would go unreported.
    if (out) out.close();
    if (!out)
        return StepOutcome::error("cannot write the picture " + file + ": " + std::strerror(errno));
    return StepOutcome::done();
}

} // namespace cli::act
