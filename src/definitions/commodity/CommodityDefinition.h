#pragma once
// A trade good, in two roles: the template, one per record of "commodities.dat", loaded at
// the first request for the list and kept for the run; and the lot, a copy of a template
// standing for some units in the player's cargo, in loot or in an encounter, with its own
// amount, the unit price paid for it and its own contraband and plague marks. Lots are
// saved with the player's profile; a market offers the templates themselves.

#include <memory>
#include <string>
#include <vector>

#include "definitions/DefinitionFile.h"
#include "definitions/TradeableDefinition.h"

namespace definitions::commodity {

class CommodityDefinition : public TradeableDefinition {
public:
    CORE_CLASS(CommodityDefinition, "definitions.commodity.CommodityDefinition", TradeableDefinition)

    using Ptr = std::shared_ptr<CommodityDefinition>;

    static constexpr const char* FILE_NAME = "commodities.dat";

    CommodityDefinition() { rarity = 100; }

    int amount = 1;           // units in this lot; templates keep 1
    int paidPrice = 0;        // unit price the player paid, against which profit is booked
    int tradeSkillLevel = 0;  // trade level needed to buy, already transformed
    int templateNumber = 0;   // the template's record position, by which lots find it
    ImagePtr im;              // shared with the template, fetched on demand; not saved
    bool illegal = false;     // contraband; a market rewrites it from the dock's event
    bool buyable = true;      // false keeps the good out of every market
    std::string solarSystems;        // the systems whose markets favour the good
    std::string solarSystemPricing;  // kept and saved as read, never interpreted
    bool infected = false;    // carries the plague; set by a market from the dock's event

    ImagePtr getImage() override;
    int getPrice() const override { return price; }
    int getTotalPrice() const override { return getPrice() * amount; }
    int tradeLevel() const override { return tradeSkillLevel; }
    // Whether the running player's trade skill reaches the good's trade level.
    bool canBuy() const override;
    bool isIllegal() const override { return illegal; }
    bool isInfected() const override { return infected; }

    // Markets favour the good in the systems whose number appears in solarSystems (as a
    // piece of text: "13" also names 1 and 3); no systems named means every system.
    virtual bool availableInSolarSystem(int solarSystem) const;
    virtual double solarSystemPriceMult(int solarSystem) const;

    // The templates in file order, loaded on the first call.
    static const std::vector<Ptr>& allCommodities();
    // Builds the template list from the commodity file; a missing file leaves it empty.
    static void load();
    // The template of that record position, or null.
    static Ptr getTemplate(int templateNumber);
    static DefinitionFile::Properties getExtraData(const core::DynMap& record) {
        return DefinitionFile::getExtraData(record);
    }
    // A trade level of the file on the scale of trade skills: level x 0.625, at least 1.
    static int transformTradeLevel(int level);

    static std::shared_ptr<std::vector<Ptr>> _allCommodities;  // none until the first request
    static void reset();  // forgets the templates (for tests)

private:
    void readProperties(const core::DynMap& properties, int position);
    void readPicture(const core::DynMap& record, int position);
};

}  // namespace definitions::commodity
