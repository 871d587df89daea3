/*
 * Keeps one place's price multipliers and sale flags in arrays indexed by a name table that many
 * pricings share. construct fetches the table and sets the starting rules, parseFrom changes them
 * from a record, and priceOf and isAllowed look a name up through positionOf. Commodities come
 * first in the table and ship slots after them, and both arrays rely on that order.
 */
#include "definitions/world/SalePricing.h"

#include "definitions/DefinitionFile.h"
#include "definitions/commodity/CommodityDefinition.h"

namespace definitions::world {

using definitions::DefinitionFile;

std::shared_ptr<SalePricing> SalePricing::create() {
    auto pricing = std::make_shared<SalePricing>();
    pricing->construct();
    return pricing;
}

std::shared_ptr<const SalePricing::Names> SalePricing::namesOfCommodityTable() {
    const auto& goods = definitions::commodity::CommodityDefinition::allCommodities();
    // The last table's names serve as long as some pricing holds them and the goods are the same.
    static std::weak_ptr<const Names> last;
    // The cached table is reused when the short names match in number and order. After a change a
    // new table is made, while older pricings keep the one their arrays were sized for.
    if (auto names = last.lock()) {
        bool same = names->commodities.size() == goods.size();
        for (std::size_t i = 0; same && i < goods.size(); ++i) same = names->commodities[i] == goods[i]->shortName;
        if (same) return names;
    }
    auto names = std::make_shared<Names>();
    names->commodities.reserve(goods.size());
    for (const auto& good : goods) names->commodities.push_back(good->shortName);
    names->ships.reserve(SHIP_SLOTS);
    for (int i = 0; i < SHIP_SLOTS; ++i) names->ships.push_back("ship" + std::to_string(i));
    // A short name given twice answers for its first good, as every lookup by name did.
    std::size_t at = 0;
    // The counter advances even when emplace finds the name taken, which keeps positions in step
    // with the arrays. Goods A, B, A give A 0, B 1 and "ship0" 3.
    for (const std::string& name : names->commodities) names->position.emplace(name, at++);
    for (const std::string& name : names->ships) names->position.emplace(name, at++);
    last = names;
    return names;
}

void SalePricing::construct() {
    names_ = namesOfCommodityTable();
    multipliers_.assign(names_->commodities.size(), 1.0);
    sold_.assign(names_->commodities.size() + names_->ships.size(), false);
    for (std::size_t i = 0; i < names_->commodities.size(); ++i) sold_[i] = true;
}

const std::vector<std::string>& SalePricing::allCommodities() const { return names_->commodities; }

const std::vector<std::string>& SalePricing::allShips() const { return names_->ships; }

// The pointer leads into the shared table, so it stays good while names_ holds that table.
const std::size_t* SalePricing::positionOf(const std::string& name) const {
    if (!names_) return nullptr;
    auto it = names_->position.find(name);
    return it == names_->position.end() ? nullptr : &it->second;
}

void SalePricing::allow(const std::string& name, bool sold) {
    if (const std::size_t* at = positionOf(name)) sold_[*at] = sold;
    else otherNames_[name] = sold;
}

void SalePricing::parseFrom(const core::DynMap& record) {
    // A pricing made without create has no table yet, and the arrays must be sized before they are
    // indexed.
    if (!names_) construct();
    const std::vector<std::string>& goods = names_->commodities;
    for (std::size_t i = 0; i < goods.size(); ++i)
        if (const std::string* factor = DefinitionFile::find(record, goods[i]))
            multipliers_[*positionOf(goods[i])] *= DefinitionFile::readReal(*factor);
    // A "forsale" list first takes every commodity off sale and then allows the listed names; ship
    // slots that are not listed keep their flags. "notforsale" is applied afterwards, so a name in
    // both lists ends up not sold.
    if (const std::string* forSale = DefinitionFile::find(record, "forsale")) {
        for (const std::string& name : goods) allow(name, false);
        for (const std::string& name : parseArraySyntax(forSale)) allow(name, true);
    }
    if (const std::string* notForSale = DefinitionFile::find(record, "notforsale"))
        for (const std::string& name : parseArraySyntax(notForSale)) allow(name, false);
}

std::vector<std::string> SalePricing::parseArraySyntax(const std::string* text) const {
    return DefinitionFile::parseArraySyntax(text);
}

std::shared_ptr<SalePricing> SalePricing::getCopy() const {
    auto copy = create();
    if (!names_) return copy;
    // Copying goes by name rather than by index because the copy may have been built on a newer
    // commodity table with other positions.
    for (const std::string& name : names_->commodities) {
        copy->allow(name, isAllowed(name));
        if (const std::size_t* at = copy->positionOf(name)) copy->multipliers_[*at] = priceOf(name);
    }
    return copy;
}

double SalePricing::priceOf(const std::string& name) const {
    const std::size_t* at = positionOf(name);
    if (!at) return 0.0;
    // Positions past the multipliers are ship slots. With 10 commodities, "ship3" is at 13 and
    // gets 1.
    return *at < multipliers_.size() ? multipliers_[*at] : 1.0;
}

bool SalePricing::isAllowed(const std::string& name) const {
    if (const std::size_t* at = positionOf(name)) return sold_[*at];
    auto it = otherNames_.find(name);
    return it != otherNames_.end() && it->second;
}

// Nothing is registered by name: the market reads a pricing through priceOf and isAllowed.
CORE_REGISTER(SalePricing) {}

}  // namespace definitions::world
