/*
 * Overrides the picture and both names with constants; no template is searched for any of them.
 */
#include "definitions/commodity/CommodityDefinitionNarcotics.h"

#include "qor/flash/display/Image.h"
#include "qor/resource/Resources.h"

namespace definitions::commodity {

TradeableDefinition::ImagePtr CommodityDefinitionNarcotics::getImage() {
    return qor::resource::Resources::getImage("commodity-narcotics.png");
}

const std::string& CommodityDefinitionNarcotics::getName() const {
    // A local static is built on the first call and then shared, so the returned reference remains
    // valid.
    static const std::string fixed = "Narcotics";
    return fixed;
}

const std::string& CommodityDefinitionNarcotics::getShortName() const {
    static const std::string fixed = "narcotics";
    return fixed;
}

CORE_REGISTER(CommodityDefinitionNarcotics) {}

}  // namespace definitions::commodity
