#pragma once
// One row of a shop list: the goods' icon, name, price and action button, and for goods
// traded by amount the amount controls, the player's holding and the port's stock. The panel
// base builds the rows; what stands here is what it sets and the price text with its colour.
// The row's own running (amount arrows, limits, purchase feedback) arrives with the market.

#include <cstdint>
#include <memory>

#include "qor/game/Entity.h"

namespace docked {

class ShopItem : public qor::game::Entity {
public:
    CORE_CLASS(ShopItem, "docked.ShopItem", qor::game::Entity)

    static std::shared_ptr<ShopItem> create();
    void construct();

    Ptr buy;
    core::Dynamic tag;
    Ptr costDisplay;
    Ptr amountDisplay;
    Ptr amountDown;
    Ptr amountUp;
    Ptr amountMax;
    Ptr youHaveDisplay;
    Ptr theyHave;
    Ptr theyHaveShadow;
    int amount = 0;
    bool multi = false;
    int cost = 0;
    bool selling = false;
    bool equipLogic = false;
    int normalCost = -1;  // -1: the price is shown without colouring
    int buyingCap = -1;   // -1: no cap
    bool forceHideAmount = false;

    // "$" and the grouped cost at size 11, coloured by how it compares with the normal cost.
    virtual void changeCostDisplay(int newCost);
    // Tan at the normal price; towards red the worse, towards blue the better the deal is.
    static std::uint32_t getColorForCost(bool selling, int cost, int normalCost);
};

}  // namespace docked
