/*
 * Overrides the picture and both names with constants, so they stay the same whatever a saved lot
 * contains.
 */
#include "definitions/commodity/CommodityDefinitionMetal.h"

#include "qor/flash/display/Image.h"
#include "qor/resource/Resources.h"

namespace definitions::commodity {

TradeableDefinition::ImagePtr CommodityDefinitionMetal::getImage() {
    return qor::resource::Resources::getImage("commodity-metal.png");
}

const std::string& CommodityDefinitionMetal::getName() const {
    static const std::string fixed = "Metal";
    return fixed;
}

const std::string& CommodityDefinitionMetal::getShortName() const {
    // Event prices and contraband marks are looked up by this short name.
    static const std::string fixed = "metal";
    return fixed;
}

CORE_REGISTER(CommodityDefinitionMetal) {}

}  // namespace definitions::commodity
