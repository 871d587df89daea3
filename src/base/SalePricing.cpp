/*
 * Keeps two name lists and two maps keyed by those names, where the lists decide which entries get
 * visited and the maps hold the multipliers and sale flags. Objects come from create, which fills
 * in the start values that parseFrom then changes record by record.
 */
#include "base/SalePricing.h"

#include "definitions/DefinitionFile.h"
#include "definitions/commodity/CommodityDefinition.h"

namespace base {

using definitions::DefinitionFile;

std::shared_ptr<SalePricing> SalePricing::create() {
    auto pricing = std::make_shared<SalePricing>();
    pricing->construct();
    return pricing;
}

// Runs once per object, since a second call would append every name again and reset the prices.
void SalePricing::construct() {
    for (const auto& good : definitions::commodity::CommodityDefinition::allCommodities()) {
        allCommodities.push_back(good->shortName);
        prices[good->shortName] = 1.0;
        allowed[good->shortName] = true;
    }
    allShips.reserve(SHIP_SLOTS);
    for (int i = 0; i < SHIP_SLOTS; ++i) {
        allShips.push_back("ship" + std::to_string(i));
        prices[allShips.back()] = 1.0;
        allowed[allShips.back()] = false;
    }
}

void SalePricing::parseFrom(const core::DynMap& record) {
    // A start value of 1.0 with a factor of 1.5 gives 1.5, and a later record's 0.8 makes it 1.2.
    for (const std::string& name : allCommodities)
        if (const std::string* factor = DefinitionFile::find(record, name))
            prices[name] *= DefinitionFile::readReal(*factor);
    if (const std::string* forSale = DefinitionFile::find(record, "forsale")) {
        // Clears commodities only, so ship slots allowed earlier stay allowed.
        for (const std::string& name : allCommodities) allowed[name] = false;
        for (const std::string& name : parseArraySyntax(forSale)) allowed[name] = true;
    }
    // Read after "forsale", so a name in both lists ends up not sold.
    if (const std::string* notForSale = DefinitionFile::find(record, "notforsale"))
        for (const std::string& name : parseArraySyntax(notForSale)) allowed[name] = false;
}

std::vector<std::string> SalePricing::parseArraySyntax(const std::string* text) const {
    return DefinitionFile::parseArraySyntax(text);
}

std::shared_ptr<SalePricing> SalePricing::getCopy() const {
    auto copy = create();
    for (const std::string& name : allCommodities) {
        copy->allowed[name] = isAllowed(name);
        copy->prices[name] = priceOf(name);
    }
    return copy;
}

double SalePricing::priceOf(const std::string& name) const {
    // Uses find because operator[] would insert missing names.
    auto it = prices.find(name);
    return it == prices.end() ? 0.0 : it->second;
}

bool SalePricing::isAllowed(const std::string& name) const {
    auto it = allowed.find(name);
    return it != allowed.end() && it->second;
}

CORE_FIELDS(SalePricing, allCommodities, allShips, prices, allowed)

}  // namespace base
