/*
 * Overrides the picture and both names with constants, independent of the commodity file.
 */
#include "definitions/commodity/CommodityDefinitionOre.h"

#include "qor/flash/display/Image.h"
#include "qor/resource/Resources.h"

namespace definitions::commodity {

TradeableDefinition::ImagePtr CommodityDefinitionOre::getImage() {
    return qor::resource::Resources::getImage("commodity-ore.png");
}

const std::string& CommodityDefinitionOre::getName() const {
    static const std::string fixed = "Ore";
    return fixed;
}

const std::string& CommodityDefinitionOre::getShortName() const {
    // Planet events find the good by this text, so it has to agree with the targets they name.
    static const std::string fixed = "ore";
    return fixed;
}

CORE_REGISTER(CommodityDefinitionOre) {}

}  // namespace definitions::commodity
