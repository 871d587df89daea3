/*
 * Overrides the picture and both names with constants, so the base class's fallback to a
 * template's picture is not used.
 */
#include "definitions/commodity/CommodityDefinitionSlaves.h"

#include "qor/flash/display/Image.h"
#include "qor/resource/Resources.h"

namespace definitions::commodity {

TradeableDefinition::ImagePtr CommodityDefinitionSlaves::getImage() {
    return qor::resource::Resources::getImage("commodity-slaves.png");
}

const std::string& CommodityDefinitionSlaves::getName() const {
    static const std::string fixed = "Slaves";
    return fixed;
}

const std::string& CommodityDefinitionSlaves::getShortName() const {
    // Planet events test this short name, not the display name above.
    static const std::string fixed = "slaves";
    return fixed;
}

CORE_REGISTER(CommodityDefinitionSlaves) {}

}  // namespace definitions::commodity
