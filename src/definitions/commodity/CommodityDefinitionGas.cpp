/*
 * Overrides the picture and both names with constants, so the picture needs no valid
 * templateNumber.
 */
#include "definitions/commodity/CommodityDefinitionGas.h"

#include "qor/flash/display/Image.h"
#include "qor/resource/Resources.h"

namespace definitions::commodity {

TradeableDefinition::ImagePtr CommodityDefinitionGas::getImage() {
    return qor::resource::Resources::getImage("commodity-gas.png");
}

const std::string& CommodityDefinitionGas::getName() const {
    static const std::string fixed = "Callisto Gas";
    return fixed;
}

const std::string& CommodityDefinitionGas::getShortName() const {
    // Planet events look goods up by this text, so changing it changes which events affect the
    // gas.
    static const std::string fixed = "gas";
    return fixed;
}

CORE_REGISTER(CommodityDefinitionGas) {}

}  // namespace definitions::commodity
