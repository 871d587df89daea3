#pragma once
// The captain who plays the campaign: once a tick it hands the game what its hands have
// queued, and when they are free asks the pilot of the screen on top what to do next: the
// menu, a scripted dialog, a prompt over any screen, the map, a port or a battle. It decides
// from what the screen shows and the captain's own record, never from ticks fixed in advance.

#include <memory>

#include "BattlePilot.h"
#include "CampaignRun.h"
#include "DialogPilot.h"
#include "MapPilot.h"
#include "MenuPilot.h"
#include "Outfitter.h"
#include "Pilot.h"
#include "PortPilot.h"
#include "PromptPilot.h"

namespace campaign {

class Captain {
public:
    Captain(Journal& journal, const CampaignRun::Options& options);

    void beforeTick(int tick);
    // Ticks since the captain last found something to do (a stuck screen grows it).
    int idleTicks() const { return deck_.tick - lastAction_; }
    std::string stuckReason() const;
    std::string status() const;
    static constexpr int STATUS_TICKS = 10000;  // between two looks in the trace
    static constexpr double NEAR = 60;          // map ships this close are described

private:
    void decide();

    Deck deck_;
    Trader trader_;
    Outfitter outfitter_{deck_};
    MenuPilot menu_{deck_};
    DialogPilot dialog_{deck_};
    PromptPilot prompts_{deck_};
    MapPilot map_{deck_, trader_, outfitter_};
    PortPilot port_{deck_, trader_, outfitter_};
    BattlePilot battle_{deck_};
    int lastAction_ = 0;
    std::string lastScene_;
};

}  // namespace campaign
