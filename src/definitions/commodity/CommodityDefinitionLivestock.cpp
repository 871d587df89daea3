/*
 * Overrides the picture and both names with constants, leaving the inherited im, name and
 * shortName fields unread.
 */
#include "definitions/commodity/CommodityDefinitionLivestock.h"

#include "qor/flash/display/Image.h"
#include "qor/resource/Resources.h"

namespace definitions::commodity {

TradeableDefinition::ImagePtr CommodityDefinitionLivestock::getImage() {
    return qor::resource::Resources::getImage("commodity-livestock.png");
}

const std::string& CommodityDefinitionLivestock::getName() const {
    static const std::string fixed = "Livestock";
    return fixed;
}

const std::string& CommodityDefinitionLivestock::getShortName() const {
    // This text, not the display name, is what planet events compare with their targets.
    static const std::string fixed = "livestock";
    return fixed;
}

CORE_REGISTER(CommodityDefinitionLivestock) {}

}  // namespace definitions::commodity
