/*
 * Fixes the picture, name and short name of this good in code, without consulting the inherited
 * fields or the template list.
 */
#include "definitions/commodity/CommodityDefinitionArms.h"

#include "qor/flash/display/Image.h"
#include "qor/resource/Resources.h"

namespace definitions::commodity {

TradeableDefinition::ImagePtr CommodityDefinitionArms::getImage() {
    return qor::resource::Resources::getImage("commodity-arms.png");
}

const std::string& CommodityDefinitionArms::getName() const {
    // Static, because the caller receives a reference that must outlive the call.
    static const std::string fixed = "P-Tech Arms";
    return fixed;
}

const std::string& CommodityDefinitionArms::getShortName() const {
    static const std::string fixed = "arms";
    return fixed;
}

CORE_REGISTER(CommodityDefinitionArms) {}

}  // namespace definitions::commodity
