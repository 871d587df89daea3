#pragma once
// The captain on the map of a system: spends free skill points, then goes where the
// running quest's errand leads and does there what it asks (lands, holds position, flies
// into a ship, keeps flying); when the errand needs money, goods or a level the captain
// lacks, or asks nothing, the captain trades.

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "Errand.h"
#include "Hud.h"
#include "Navigator.h"
#include "Outfitter.h"
#include "Pilot.h"
#include "Skills.h"
#include "Trader.h"

namespace definitions::character {
class PlayerDefinition;
}
namespace galaxy {
class NpcShipIcon;
}
namespace scenes {
class GalaxyScene;
}

namespace campaign {

class MapPilot : public Pilot {
public:
    MapPilot(Deck& deck, Trader& trader, Outfitter& outfitter)
        : Pilot(deck), hud_(deck), navigator_(deck), skills_(deck), trader_(trader), outfitter_(outfitter) {}
    bool act() override;

    // The dock the captain means to land at next, and why (-1 when none).
    int landingFor() const { return landing_; }

private:
    bool onOverview();
    bool follow(const Errand& e);
    bool goAndLand(int dock);
    bool goAndStay(int dock);
    bool go(int dock, bool land);
    bool roam();
    bool touch(const Errand& e);
    bool trade();
    bool fetch(const Errand& e);
    int nearestUnseen(int here) const;
    bool repair();
    bool toAShipyard();
    void printAtlas(const scenes::GalaxyScene& map) const;
    bool hunt();
    bool intercept();
    bool huntIsIdle();
    // A ship of the map as a pirate to meet: not one, not hostile, fighting or in ambush, too
    // strong for the captain's hull, bound out of reach, or one to meet.
    enum class Pirate { None, Calm, Busy, Strong, Far, Met };
    static Pirate judge(galaxy::NpcShipIcon& npc, double own);
    std::string census(double own) const;
    bool levelUp();
    void blocked(const std::string& why);
    int navigationWanted() const;
    int barWithAJob(const definitions::character::PlayerDefinition& player, int system);

    Hud hud_;
    Navigator navigator_;
    Skills skills_;
    Trader& trader_;
    Outfitter& outfitter_;
    int landing_ = -1;
    bool inPod_ = false;
    int portsBeforePod_ = 0;  // the ports visited before the captain came into the pod
    std::string lastBlocked_;
    std::string lastErrand_;
    int roamIndex_ = 0;
    int tradeTarget_ = -1;  // the market being flown to, until the ship lands there
    int huntSpot_ = -1, huntTurn_ = 0, huntSince_ = 0;
    int interceptAt_ = -1;  // where the pirate being met is bound
    std::weak_ptr<qor::game::Entity> quarry_;  // the pirate being met, since quarrySince_
    int quarrySince_ = 0;
    int lastCensus_ = 0;
    int fightsSeen_ = 0, lastFight_ = 0;  // the battles counted so far, and the tick of the last
    std::vector<std::weak_ptr<qor::game::Entity>> letGo_;  // pirates given up on
    std::map<int, int> podYardsTried_;  // shipyard -> the tick it was visited in an escape pod
    std::set<int> printed_;  // systems whose atlas was printed
    std::map<int, int> repairTried_;  // dock -> the tick the captain set off there to be mended
    std::map<int, int> offersTried_;  // bar -> the tick the captain landed there for a job
};

}  // namespace campaign
