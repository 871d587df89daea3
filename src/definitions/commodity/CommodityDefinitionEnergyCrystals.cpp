/*
 * Answers for this good's picture, name and short name with constants, bypassing the im field and
 * the template lookup of the base class.
 */
#include "definitions/commodity/CommodityDefinitionEnergyCrystals.h"

#include "qor/flash/display/Image.h"
#include "qor/resource/Resources.h"

namespace definitions::commodity {

TradeableDefinition::ImagePtr CommodityDefinitionEnergyCrystals::getImage() {
    return qor::resource::Resources::getImage("commodity-energycrystals.png");
}

const std::string& CommodityDefinitionEnergyCrystals::getName() const {
    // The reference handed out needs a string that outlives the call, hence static.
    static const std::string fixed = "Illdir Crystals";
    return fixed;
}

const std::string& CommodityDefinitionEnergyCrystals::getShortName() const {
    static const std::string fixed = "crystals";
    return fixed;
}

CORE_REGISTER(CommodityDefinitionEnergyCrystals) {}

}  // namespace definitions::commodity
