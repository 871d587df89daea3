#pragma once
// A trade location of the port (market, shipyard, equipment dealer, mechanic, bar). What
// stands here is what the heads-up display reads to make one tab per location; the location
// on the planet arrives with the docked scene.

#include <memory>
#include <string>

#include "qor/game/Entity.h"

namespace docked {

class TradeLocation : public qor::game::Entity {
public:
    CORE_CLASS(TradeLocation, "docked.TradeLocation", qor::game::Entity)

    static std::shared_ptr<TradeLocation> create();

    std::string type;             // "commodities", "shipbuilder", "bar", "shipitems", "mechanic"
    std::string typeDisplayName;  // "Market", "Ships", "Bar", "Ship Items", "Mechanic"
    bool doWindow = true;         // the location gets a tab
};

}  // namespace docked
