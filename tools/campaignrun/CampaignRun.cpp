/*
 * Plays one campaign by hanging a Captain on the platform's tick hook and running the game's own
 * main loop headless. The hook lets the captain act, then checks the journal for a reason to stop
 * and asks the platform to exit. Whatever the hook leaves unnamed is named after the loop returns
 * or throws.
 */
#include "CampaignRun.h"

#include <chrono>
#include <exception>
#include <fstream>

#include "Captain.h"
#include "init/DownloadableLoader.h"
#include "init/Main.h"
#include "platform/LaunchOptions.h"
#include "platform/Lib.h"
#include "qor/Engine.h"

namespace campaign {

CampaignRun::Result CampaignRun::run(const Options& options, Journal& journal) {
    Result r;
    Captain captain(journal, options);
    const auto start = std::chrono::steady_clock::now();
    platform::LaunchOptions launch;
    launch.headless = true;
    launch.ticks = options.ticks;
    launch.seed = options.seed;
    launch.dataDir = options.dataDir;
    launch.saveDir = options.saveDir;
    if (!options.shots.empty()) {
        // The frames asked for are taken as a script's shots are.
        launch.input = options.saveDir + "/shots.txt";
        std::ofstream script(launch.input);
        for (const int tick : options.shots) script << tick << " shot campaign-" << tick << "\n";
    }
    bool over = false;
    // The lambda captures this function's locals by reference, so the hook has to be cleared
    // before they go out of scope.
    platform::Lib::setTickHook([&](int tick) {
        r.ticks = tick;
        // Ticks that still arrive after the exit request are counted, but the captain no longer
        // acts and the ending stays as it was set.
        if (over) return;
        captain.beforeTick(tick);
        // Only the newest stage is looked at, and a side stage never counts: with untilStage 5, a
        // newest main stage of index 5 or more ends the run.
        const bool reached = options.untilStage > 0 && !journal.stages().empty() &&
                             !journal.stages().back().side && journal.stages().back().index >= options.untilStage;
        if (journal.finished() || reached) {
            r.ending = journal.finished() ? "campaign finished" : "stage " + std::to_string(options.untilStage) + " reached";
            over = true;
        } else if (options.stopWhen && options.stopWhen(journal)) {
            r.ending = "stopped";
            over = true;
        } else if (captain.idleTicks() > options.stuckTicks) {
            r.ending = "stuck at " + journal.lastStage() + ": " + captain.stuckReason();
            over = true;
        }
        if (over) platform::Lib::exit();
    });
    init::Main::firstScene = [] { return init::DownloadableLoader::create(); };
    try {
        if (init::Main::run(launch) != 0 && r.ending.empty()) r.ending = "the game ended with an error";
    } catch (const std::exception& e) {
        r.ending = std::string("error: ") + e.what();
        init::Main::reset();
    }
    platform::Lib::setTickHook(nullptr);
    if (r.ending.empty()) r.ending = "out of ticks at " + journal.lastStage();
    // Taken from the journal, so a finished campaign still counts when a later exception has
    // replaced the ending.
    r.finished = journal.finished();
    r.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    qor::Engine::reset();
    return r;
}

}  // namespace campaign
