#pragma once
// A clickable place of the docked backdrop: the market, the shipyard, the bar, the equipment
// dealer or the mechanic. At rest it is half transparent; under the pointer, while no panel
// is open, it brightens over 25 ticks and shows its name beside its right edge (the name
// widens the place's hover area). The docked scene opens the heads-up display's tab of its
// display name when it is clicked, and the display lists one tab for each place.

#include <memory>
#include <string>

#include "docked/DockLocation.h"

namespace qor::flash::display {
class Image;
}

namespace docked {

class TradeLocation : public DockLocation {
public:
    CORE_CLASS(TradeLocation, "docked.TradeLocation", DockLocation)

    static constexpr double REST_ALPHA = 0.5;
    static constexpr double FADE_STEP = 0.02;

    static std::shared_ptr<TradeLocation> create();
    void construct();

    std::string type;             // "commodities", "shipbuilder", "bar", "shipitems", "mechanic"
    std::string typeDisplayName;  // "Market", "Ships", "Bar", "Ship Items", "Mechanic"
    std::shared_ptr<qor::flash::display::Image> icon;
    Ptr nameDisplay;
    bool doWindow = true;  // the location gets a tab

    // The hover label, starting at the location's right edge.
    virtual void setName(const std::string& name);
    void _update() override;
};

}  // namespace docked
