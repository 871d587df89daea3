#pragma once
// One row of a shop list: the goods' icon, name, price and action button, and for goods
// traded by amount the amount controls, the player's holding and the port's stock. The panel
// builds the rows and trades when the action button is clicked; the row itself shows the
// price coloured by how good it is, and every tick keeps the chosen amount within what the
// player can pay for (or carries, when selling), what the port holds and what fits in the
// hold. "Bought!" and "Sold!" stay on the row until the panel rebuilds it.

#include <cstdint>
#include <memory>
#include <string>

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
    int youHave = 0;  // how many the player holds, kept by the panel
    int amount = 0;
    int downHeldTicks = 0;  // ticks the arrows have been held since their click
    int upHeldTicks = 0;
    bool multi = false;
    int cost = 0;
    bool selling = false;
    bool equipLogic = false;
    bool equipped = false;
    int normalCost = -1;  // -1: the price is shown without colouring
    int buyingCap = -1;   // -1: no cap
    bool forceHideAmount = false;

    // The port's new stock, shown and taken as the cap; nothing on a row without a stock text.
    virtual void changeAmountDisplay(int n);
    // "$" and the grouped cost at size 11, coloured by how it compares with the normal cost.
    virtual void changeCostDisplay(int newCost);
    // Tan at the normal price; towards red the worse, towards blue the better the deal is.
    static std::uint32_t getColorForCost(bool selling, int cost, int normalCost);
    // "Bought!" on the row, with a second line below when extra is not empty.
    virtual void addBought(const std::string& extra = "");
    virtual void addSold();
    void _update() override;

    // The most the amount may be this tick: what the player can pay for (or carries, when
    // selling), the port's stock and, when buying, the free hold.
    int amountLimit() const;

private:
    static int arrowSteps(const Ptr& arrow, int& heldTicks);
    Ptr notice(const std::string& text, int size, double y, bool clipped);
};

}  // namespace docked
