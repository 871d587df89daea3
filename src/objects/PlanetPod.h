#pragma once
// A small pod of the docked scene: a search or a mining run launches a volley of them from
// the player's ship to the planet's pod point. Each waits its delay hidden, then flies 400
// ticks, shrinking to nothing at the landing point, and vanishes. The first pod of the
// volley settles the run once it has arrived and no prompt or panel is open: it is offered
// to the player's quests first; otherwise a mining run makes the ship take off, and a
// search run raises the chance panel of what was found (nothing, when a planet of the same
// number was searched within the last 30000 world ticks).

#include <memory>
#include <string>
#include <vector>

#include "qor/game/Entity.h"

namespace objects {

class PlanetPod : public qor::game::Entity {
public:
    CORE_CLASS(PlanetPod, "objects.PlanetPod", qor::game::Entity)

    static constexpr int FLIGHT_TICKS = 400;
    static constexpr const char* SEARCH_KEY = "planetpod_";
    static constexpr const char* MINING_KEY = "planetpod_mining";

    static std::shared_ptr<PlanetPod> create();
    void construct();

    double destX = 0;
    double destY = 0;
    double startX = 0;  // drifts during the flight
    double startY = 0;
    std::shared_ptr<std::vector<std::shared_ptr<qor::flash::display::Image>>> frames;
    bool first = false;       // the first pod of the volley settles the run
    bool mining = false;      // a mining run rather than a search
    int delay = 0;            // ticks it waits, hidden, before it starts
    bool forceNone = false;   // a search it settles finds nothing
    bool questBased = false;  // launched by a quest stage
    int progress = 0;         // ticks flown; FLIGHT_TICKS means arrived

    void _update() override;

    // The timed-data key of a run at a planet.
    static std::string timedKey(bool mining, int planet);

private:
    // The search's outcome panel: with nothing set, the empty search.
    void fly();
    // At the port the scene is.
    void settle(qor::game::Scene& port);
    bool offerToQuests(int planet) const;
};

}  // namespace objects
