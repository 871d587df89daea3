// vellumar_campaign: plays the campaign headless from a new captain, deciding from what the
// game shows, and prints a line per stage reached, the first hostile contact, the battles and
// the money, and how the run ended.
//   vellumar_campaign [--seed N] [--ticks N] [--data DIR] [--side-quests] [--novice] [--lose-first N] [--until STAGE]
//                     [--shot TICK] [--trace] [--atlas]
// Exit status 0 when the campaign was finished (or the stage asked for reached), 1 when the
// run stopped short, 2 on a bad command line.

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <unistd.h>

#include "CampaignRun.h"
#include "init/Main.h"

namespace {

void usage() {
    std::fprintf(stderr,
                 "usage: vellumar_campaign [--seed N] [--ticks N] [--data DIR] [--side-quests] [--novice] [--lose-first N]\n"
                 "                         [--until STAGE] [--shot TICK] [--trace] [--atlas]\n");
}

// Returns -1 for anything but plain digits, signs included, so callers can tell a failure from 0.
// Ten digits at most keep the value well inside a long long, so the conversion cannot overflow.
long long number(const std::string& text) {
    if (text.empty() || text.size() > 10 || text.find_first_not_of("0123456789") != std::string::npos) return -1;
    return std::stoll(text);
}

void report(const campaign::CampaignRun::Result& r, const campaign::Journal& j) {
    std::printf("run ended at tick %d after %.0f s: %s\n", r.ticks, r.seconds, r.ending.c_str());
    if (j.firstContactTick() >= 0) std::printf("first hostile contact at tick %d\n", j.firstContactTick());
    else std::printf("no hostile contact\n");
    std::printf("battles: %d won, %d lost, %d fled; side quests finished: %d\n", j.battlesWon(), j.battlesLost(),
                j.battlesFled(), j.sideQuestsFinished());
    if (!j.battles().empty()) {
        const auto& first = j.battles().front();
        // A fight still open has a negative end tick and is measured up to the end of the run. At
        // 100 ticks a second, one begun at tick 1500 and ended at 4250 prints 27 s.
        std::printf("first fight: %s after %d s\n", first.outcome.empty() ? "unfinished" : first.outcome.c_str(),
                    ((first.ended < 0 ? r.ticks : first.ended) - first.begun) / 100);
    }
    if (j.pods() > 0) std::printf("escape pods: %d, afloat again %zu times\n", j.pods(), j.afloatAgain().size());
    std::printf("money:");
    for (const auto& [tick, money] : j.money()) std::printf(" %d:$%d", tick, money);
    std::printf("\n");
}

}  // namespace

int main(int argc, char** argv) {
    init::Main::returnFreedPages();
    campaign::CampaignRun::Options options;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        // The value is only peeked at here. After the last argument it is empty, which number
        // turns into -1, so an option missing its value ends in the error branch.
        const std::string value = i + 1 < argc ? argv[i + 1] : "";
        long long n = 0;
        if (arg == "--side-quests") {
            options.sideQuests = true;
            // Flags take no value, so they skip the extra step at the loop's end, which would
            // swallow the next option.
            continue;
        }
        if (arg == "--trace") {
            options.trace = true;
            continue;
        }
        if (arg == "--atlas") {
            options.atlas = true;
            continue;
        }
        if (arg == "--novice") {
            options.novice = true;
            continue;
        }
        // Each test reads the number only once the name matches. A known option with a value out
        // of range therefore falls through the whole chain to the error, just as an unknown one
        // does. The upper bounds make the casts to narrower types lossless.
        if (arg == "--seed" && (n = number(value)) >= 0 && n <= 0xFFFFFFFFLL) options.seed = static_cast<std::uint32_t>(n);
        else if (arg == "--ticks" && (n = number(value)) > 0 && n <= 2000000000LL) options.ticks = static_cast<int>(n);
        else if (arg == "--until" && (n = number(value)) > 0 && n < 1000) options.untilStage = static_cast<int>(n);
        else if (arg == "--lose-first" && (n = number(value)) >= 0 && n < 1000) options.loseFirst = static_cast<int>(n);
        else if (arg == "--data" && !value.empty()) options.dataDir = value;
        else if (arg == "--shot" && (n = number(value)) > 0 && n <= 2000000000LL) options.shots.push_back(static_cast<int>(n));
        else {
            std::fprintf(stderr, "vellumar_campaign: bad option or value: %s %s\n", arg.c_str(), value.c_str());
            usage();
            return 2;
        }
        ++i;
    }
    namespace fs = std::filesystem;
    // The process id keeps runs going at the same time out of each other's saves. The folder is
    // made only after the command line has been accepted, so a bad option leaves none behind.
    const fs::path saves = fs::temp_directory_path() / ("vellumar-campaign-" + std::to_string(getpid()));
    fs::create_directories(saves);
    options.saveDir = saves.string();
    campaign::Journal journal(stdout);
    // The text built for the lost fights is a temporary, but it lives until the whole printf call
    // is done, so its c_str stays valid there.
    std::printf("campaign run: seed %u%s%s%s\n", static_cast<unsigned>(options.seed), options.sideQuests ? ", side quests too" : "",
                options.novice ? ", as a newcomer" : "",
                options.loseFirst > 0 ? (", losing the first " + std::to_string(options.loseFirst) + " fights").c_str() : "");
    const auto result = campaign::CampaignRun::run(options, journal);
    fs::remove_all(saves);
    report(result, journal);
    // Only an ending that starts with these words counts as a stage reached; the same words
    // further on do not.
    const bool reached = result.ending.rfind("stage ", 0) == 0;
    return result.finished || reached ? 0 : 1;
}
