#pragma once
// The shipyard of a port: the player's current ship first ("Your Current Ship"), then the
// hulls the port offers, each a tall row with its picture, class, stats and price. Buying
// trades the current ship in for half its base price, moves everything fitted to it into the
// stores and makes the new, empty ship the player's. The offer is drawn the first time the
// shipyard opens at a port and kept for a while in the world's timed store, less the ships
// bought meanwhile.

#include <memory>
#include <string>
#include <vector>

#include "panels/PanelBase.h"

namespace definitions::ship {
class ShipDefinition;
}

namespace panels {

class ShipMerchant : public PanelBase {
public:
    CORE_CLASS(ShipMerchant, "panels.ShipMerchant", PanelBase)

    using Ship = std::shared_ptr<definitions::ship::ShipDefinition>;
    using Ships = std::vector<Ship>;

    static constexpr int OFFER_SIZE = 10;
    static constexpr int DEBUG_OFFER_SIZE = 50;
    static constexpr int DRAWS_PER_SHIP = 50;
    static constexpr int ESCAPE_POD_OFFER = 22;  // the cheap hull offered to a captain in a pod
    static constexpr int ROW_SPACING = 180;
    static constexpr int PILOTING_REACH = 10;  // hulls this far above the player's piloting are listed
    static constexpr double MODIFIER_CHANCE = 0.2;
    static constexpr int MODIFIER_ROLLS = 3;
    static constexpr const char* STORE_PREFIX = "shipmerchant_";

    static std::shared_ptr<ShipMerchant> create();
    void construct();

    Ships itemDefinitions;
    int initialScrollingExtent = 0;
    std::shared_ptr<core::DynArray> savedItemDefinitions;  // the stored offer itself
    int statsLevel = 0;

    std::string panelName() const override { return "shipbuilder"; }
    void constructShop() override;
    void _update() override;

    virtual bool isEscapePod();
    virtual Ships generateShipDefinitions();
    virtual int sdefs(const Ship& a, const Ship& b);
    virtual Row createShipItem(const Ship& ship, bool isFirst = false);
    virtual void addStat(docked::ShopItem& row, const std::string& label, const std::string& value, bool warn = false);
    // The trade-in paid, or -1 when the purchase is refused (the cargo would not fit, or the
    // money or piloting no longer suffice).
    virtual int buyShip(docked::ShopItem& row);
    // Tells every reason the row's hull cannot be bought; false when there is none.
    bool tellRefusal(const docked::ShopItem& row);

private:
    Ship drawShip(int i, std::vector<std::string>& usedKeys);
    Ship escapePodOffer() const;
    void rollModifiers(definitions::ship::ShipDefinition& ship);
    void removeFromOffer(const Ship& ship);
    // Clicked on this tick while the shipyard's interface layer is on top, enabled or not.
    bool clickedOnOwnLayer(qor::game::Entity& button);
};

}  // namespace panels
