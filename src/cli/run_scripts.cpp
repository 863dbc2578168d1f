/*
 * Checks all the scripts first and then runs them in order on one session, so a bad line anywhere
 * means that no step runs, and a later script finds the machine as the earlier ones left it.
 * Control goes down from runScripts to one range of steps at a time, and the exit status comes
 * back up: anything but kExitHeld ends the run at once. Trouble before the first step gives
 * kExitBadCall, a failed or refused step kExitFailed.
 */
#include "run_scripts.h"

#include "exit_codes.h"
#include "reporting.h"
#include "session.h"
#include "session_script.h"
#include "world.h"
#include "world_folder.h"

#include <iostream>

namespace cli {

// Every bad line of every script is told, so that one run shows them all.
bool readAllScripts(const std::vector<std::string>& files, std::vector<Script>& scripts)
{
    bool allGood = true;
    for (const std::string& file : files) {
        Script script;
        if (std::string error = readScript(file, script); !error.empty()) {
            reportError(std::cerr, "dorvalet run", error);
            allGood = false;
            continue;
        }
        for (const LineError& bad : script.errors)
            reportError(std::cerr, placeText(bad.place), bad.reason);
        allGood = allGood && script.errors.empty();
        // A script with bad lines is kept as well, while an unreadable one is not, so the caller
        // must heed the result before running the list.
        scripts.push_back(std::move(script));
    }
    return allGood;
}

namespace {

// Runs the steps from first up to end once; pass names the pass of a repeat, "" outside one.
int runRange(Session& session, const Script& script, std::size_t first, std::size_t end,
             const std::string& pass, const std::function<bool()>& keepGoing)
{
    for (std::size_t i = first; i < end; ++i) {
        const Step& step = script.steps[i];
        // An empty keepGoing tests false, so the steps then run unasked. The question comes before
        // the echo: a refused step leaves no line in the transcript.
        if (keepGoing && !keepGoing()) return kExitFailed;
        std::cout << "> " << step.text << '\n';
        StepOutcome outcome = session.perform(step.parsed);
        if (outcome.kind != StepOutcome::Kind::Done) {
            reportOutcome(std::cerr, placeText(step.place) + pass, outcome);
            return kExitFailed;
        }
    }
    return kExitHeld;
}

// A repeat's passes are told in the transcript as they begin, and a failure names its pass.
int runScript(Session& session, const Script& script, const std::function<bool()>& keepGoing)
{
    // The first step not yet run. With ten steps and one repeat of first 3, end 5 and times 2, the
    // ranges are 0 to 2, then 3 to 4 twice, then 5 to 9. This counts on the repeats standing in
    // step order without overlap.
    std::size_t next = 0;
    for (const Repeat& repeat : script.repeats) {
        if (int status = runRange(session, script, next, repeat.first, "", keepGoing);
            status != kExitHeld)
            return status;
        for (int pass = 1; pass <= repeat.times; ++pass) {
            std::string passText =
                " (pass " + std::to_string(pass) + " of " + std::to_string(repeat.times) + ")";
            std::cout << "> repeat at " << placeText(repeat.place) << passText << '\n';
            if (int status =
                    runRange(session, script, repeat.first, repeat.end, passText, keepGoing);
                status != kExitHeld)
                return status;
        }
        next = repeat.end;
    }
    return runRange(session, script, next, script.steps.size(), "", keepGoing);
}

} // namespace

int runSteps(Session& session, const std::vector<Script>& scripts,
             const std::function<bool()>& keepGoing)
{
    for (const Script& script : scripts)
        if (int status = runScript(session, script, keepGoing); status != kExitHeld) return status;
    std::cout.flush();
    return kExitHeld;
}

namespace {

std::string prepareWorld(const RunOptions& options, TemporaryWorld& temporary,
                         std::filesystem::path& world)
{
    if (options.world) {
        world = *options.world;
        return openWorld(world);
    }
    std::string error = temporary.create();
    world = temporary.path();
    return error;
}

} // namespace

int runScripts(const RunOptions& options)
{
    std::vector<Script> scripts;
    if (!readAllScripts(options.scripts, scripts)) return kExitBadCall;
    // Declared before the session, so that it is destroyed after it and outlives the machine that
    // works on its folder.
    TemporaryWorld temporary;
    std::filesystem::path world;
    plat::MachineSettings settings;
    std::string error = prepareWorld(options, temporary, world);
    if (error.empty()) error = loadSettings(world, settings);
    if (!error.empty()) {
        reportError(std::cerr, "dorvalet run", error);
        return kExitBadCall;
    }
    Session session(world, std::move(settings), std::cout);
    return runSteps(session, scripts);
}

} // namespace cli
