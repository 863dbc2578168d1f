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
        scripts.push_back(std::move(script));
    }
    return allGood;
}

int runSteps(Session& session, const std::vector<Script>& scripts,
             const std::function<bool()>& keepGoing)
{
    for (const Script& script : scripts) {
        for (const Step& step : script.steps) {
            if (keepGoing && !keepGoing()) return kExitFailed;
            std::cout << "> " << step.text << '\n';
            StepOutcome outcome = session.perform(step.parsed);
            if (outcome.kind != StepOutcome::Kind::Done) {
                reportOutcome(std::cerr, placeText(step.place), outcome);
                return kExitFailed;
            }
        }
    }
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
