#pragma once
// What the captain buys to grow stronger when money allows, in port: a hull clearly stronger
// than the one flown at the shipyard, bays for the free special-weapon slots and better guns
// at the dealer, then in the mechanic's panel every owned weapon fitted, the weakest taken
// out where a better one waits for its slot.

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Hud.h"
#include "Pilot.h"

namespace docked {
class ShopItem;
}

namespace definitions::item {
class ItemDefinition;
}
namespace definitions::ship {
class ShipDefinition;
}

namespace campaign {

class Trader;

class Outfitter {
public:
    explicit Outfitter(Deck& deck) : deck_(deck), hud_(deck) {}
    // A new visit to a port starts the round again.
    void begin() { step_ = Step::Shipyard; tries_ = 0; }
    // One step of shopping at the dock; false when there is nothing (more) to do here.
    bool act(int dock, const Trader& trader);

    // How much a weapon adds to a fight: damage a second, roughly; 0 for what does not fight.
    static double strength(const definitions::item::ItemDefinition& item);
    // A shipyard seen to offer a hull the captain could buy now (and would), or -1.
    int shipyardWorthVisiting() const;
    // The Piloting level of the easiest hull seen in a shipyard that would be worth flying
    // (0 when none is known): the captain works toward it.
    int pilotingWanted() const;
    // The shipyards seen and their hulls, for the trace ("3: 1900@6/$13300 ...").
    std::string describeOffers() const;
    static constexpr int MONEY_KEPT = 1500;  // for dues, repairs and bribes
    // A hull with fewer weapons than the start ship's two, fitted or to be fitted (a new one
    // bought after a lost fight comes bare), is not fit for a fight: the captain keeps out of
    // them and spends all but a little on weapons first.
    static constexpr int ARMED = 2;
    static constexpr int MONEY_KEPT_UNARMED = 300;
    static bool armed();

private:
    enum class Step { Shipyard, Dealer, Mechanic, Done };

    bool shipyard();
    bool dealer();
    bool buy(const docked::ShopItem& row, const std::string& what, int hold);
    bool mechanic();
    bool open(const char* tab, bool isOpen);
    bool next(Step step);
    bool worthBuying(const definitions::ship::ShipDefinition& hull) const;

    // What each shipyard offered when the captain was last there: the hulls worth having.
    struct Hull {
        int price = 0, piloting = 0;
        double health = 0;
    };
    std::map<int, std::vector<Hull>> offers_;
    int dock_ = -1;

    Deck& deck_;
    Hud hud_;
    Step step_ = Step::Shipyard;
    int tries_ = 0;
};

}  // namespace campaign
