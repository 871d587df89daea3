#pragma once
// Everything that can be bought, sold, looted or found: commodities and ship items. It
// carries their common price, rarity and names and answers the trading questions that shops,
// cargo, loot and encounters ask of any of them, with defaults that suit an ordinary item.
//
// It also makes the finds of loot and chance encounters: a random commodity lot or, one time
// in ten, a random item, matched to the player's trade skill and an optional price ceiling.
// Every tradeable is a template of its class's table or a copy of one (qor::tools::Reflection),
// which carries the saved fields only.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "definitions/DefinitionBase.h"

namespace qor::flash::display {
class Image;
}

namespace definitions {

class TradeableDefinition : public DefinitionBase {
public:
    CORE_CLASS(TradeableDefinition, "definitions.TradeableDefinition", DefinitionBase)

    using Ptr = std::shared_ptr<TradeableDefinition>;
    using ImagePtr = std::shared_ptr<qor::flash::display::Image>;

    int price = 0;          // of one unit
    int rarity = 0;         // the random picks and the markets filter on it
    std::string name;       // display name
    std::string shortName;  // the sale pricing names commodities by it

    virtual ImagePtr getImage();
    virtual const std::string& getName() const { return name; }
    virtual const std::string& getShortName() const { return shortName; }
    virtual int getPrice() const { return price; }
    virtual int getTotalPrice() const { return getPrice(); }  // a lot counts its amount
    virtual int tradeLevel() const { return 1; }
    virtual bool canBuy() const { return true; }
    virtual bool isIllegal() const { return false; }
    virtual bool isInfected() const { return false; }

    // A fresh copy of a commodity lot or an item that the running player can deal in: of a
    // trade level at most the player's trade skill + 6 and, with a ceiling above 0, of a
    // total price below it. After 100 misses, the default item.
    static Ptr getTradeable(int priceCeiling = 0);
    // A template itself (callers copy it before changing it), of a rarity from lowest to
    // highest; 0 and 100 take any template whatever its rarity. Null when none fits.
    static Ptr getRandomItem(int lowest = 0, int highest = 100);
    static Ptr getRandomCommodity(int lowest = 0, int highest = 100);
    // A fresh copy: one draw in ten an item, else a commodity lot of 1 to 10 units.
    static Ptr _getTradeable();
    // A fresh copy of the ninth item template, or null while there are fewer items.
    static Ptr _getDefaultTradeable();

    // The running player's trade skill, which trade levels are measured against; 0 while no
    // game runs.
    static int runningPlayerTradeSkill();

    // The item side of the random picks. Items are a table of their own, loaded before the
    // world; the item class fills these in when it registers. While they are empty there are
    // no items to draw.
    struct ItemTable {
        std::function<std::vector<Ptr>()> templates;  // in list order
        std::function<bool(const TradeableDefinition&)> deprecated;
        std::function<void(TradeableDefinition&)> setupImages;  // rebuilds a copy's pictures
    };
    static ItemTable& itemTable();

private:
    static Ptr pickByRarity(const std::vector<Ptr>& list, int lowest, int highest);
    static Ptr copyItem(const Ptr& item);
    static std::vector<Ptr> itemTemplates();
};

}  // namespace definitions
