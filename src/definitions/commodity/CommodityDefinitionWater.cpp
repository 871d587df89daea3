/*
 * Overrides the picture and both names with constants, so they are available without loading the
 * commodity templates.
 */
#include "definitions/commodity/CommodityDefinitionWater.h"

#include "qor/flash/display/Image.h"
#include "qor/resource/Resources.h"

namespace definitions::commodity {

TradeableDefinition::ImagePtr CommodityDefinitionWater::getImage() {
    return qor::resource::Resources::getImage("commodity-water.png");
}

const std::string& CommodityDefinitionWater::getName() const {
    // Returned by reference, so the string has to be static to outlive the call.
    static const std::string fixed = "Water";
    return fixed;
}

const std::string& CommodityDefinitionWater::getShortName() const {
    static const std::string fixed = "water";
    return fixed;
}

CORE_REGISTER(CommodityDefinitionWater) {}

}  // namespace definitions::commodity
