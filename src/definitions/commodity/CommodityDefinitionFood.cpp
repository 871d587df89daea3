/*
 * Overrides the picture and both names with constants; the picture is requested by file name at
 * each call instead of being kept in im.
 */
#include "definitions/commodity/CommodityDefinitionFood.h"

#include "qor/flash/display/Image.h"
#include "qor/resource/Resources.h"

namespace definitions::commodity {

TradeableDefinition::ImagePtr CommodityDefinitionFood::getImage() {
    return qor::resource::Resources::getImage("commodity-food.png");
}

const std::string& CommodityDefinitionFood::getName() const {
    static const std::string fixed = "Food";
    return fixed;
}

const std::string& CommodityDefinitionFood::getShortName() const {
    // Planet events match their targets against this short name.
    static const std::string fixed = "food";
    return fixed;
}

CORE_REGISTER(CommodityDefinitionFood) {}

}  // namespace definitions::commodity
