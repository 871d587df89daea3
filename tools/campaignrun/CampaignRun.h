#pragma once
// A whole campaign played headless by the Captain, from the game's own start-up (loader,
// menu, a new captain) through its input path, with a save folder of its own. It ends when
// the campaign is finished, when the captain has found nothing to do for too long (stuck),
// when the game stops or when the ticks are spent, and says which.

#include <cstdint>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "Journal.h"

namespace campaign {

class CampaignRun {
public:
    struct Options {
        std::uint32_t seed = 1;
        int ticks = 3000000;
        std::string dataDir = "data";
        std::string saveDir;  // made and emptied by the caller
        bool sideQuests = false;
        bool trace = false;
        bool atlas = false;
        // The captain fights as a newcomer: its fitted weapons at the nearest enemy, half a
        // second to a second late, never steering; it takes the first fight it is offered.
        bool novice = false;
        // The first this many battles are sat out (and lost): nothing pressed in them.
        int loseFirst = 0;
        // The run ends once the campaign reaches this stage (counted from 1); 0 plays on.
        int untilStage = 0;
        int stuckTicks = 60000;  // nothing done for this long: the run is stuck
        // Ticks whose frames are written as campaign-TICK.png into the current folder.
        std::vector<int> shots;
        // Asked once a tick: the run ends as soon as it answers true ("stopped").
        std::function<bool(const Journal&)> stopWhen;
    };
    struct Result {
        int ticks = 0;
        double seconds = 0;
        bool finished = false;
        std::string ending;  // why the run ended
    };

    static Result run(const Options& options, Journal& journal);
};

}  // namespace campaign
