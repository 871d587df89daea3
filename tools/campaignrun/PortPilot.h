#pragma once
// The captain in port, one visit at a time: notes what the port offers, then does what the
// errand asks here (a talk or a turn-in in the bar, a side job when the captain takes them),
// trades in the market, buys what makes the ship stronger when money allows, and takes off.

#include <memory>
#include <set>
#include <string>

#include "Errand.h"
#include "Hud.h"
#include "Outfitter.h"
#include "Pilot.h"
#include "Trader.h"

namespace scenes {
class DockedScene;
}

namespace campaign {

class PortPilot : public Pilot {
public:
    PortPilot(Deck& deck, Trader& trader, Outfitter& outfitter)
        : Pilot(deck), hud_(deck), trader_(trader), outfitter_(outfitter) {}
    bool act() override;

private:
    struct Visit {
        std::weak_ptr<scenes::DockedScene> scene;
        int dock = -1;
        bool bar = false, market = false, outfit = false;
        int marketSteps = 0;
        int marketClicks = 0;  // a market that takes more than a trip's worth is left
        int barSteps = 0;
    };

    void begin(const std::shared_ptr<scenes::DockedScene>& port);
    bool podsOut(const Errand& e, const scenes::DockedScene& port);
    bool wantsBar(const Errand& e) const;
    bool openTab(const char* tab, int& steps, bool& done);
    bool visitBar(const Errand& e);
    bool visitMarket(const Errand& e);
    bool sell();
    bool buy(const Errand& e);
    bool takeOff();
    bool clickRow(const std::shared_ptr<qor::game::Entity>& button);

    Hud hud_;
    Trader& trader_;
    Outfitter& outfitter_;
    Visit visit_;
};

}  // namespace campaign
