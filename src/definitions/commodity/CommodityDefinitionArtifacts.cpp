/*
 * Supplies a constant picture, name and short name for this good, so none of the three depends on
 * a template or on saved fields.
 */
#include "definitions/commodity/CommodityDefinitionArtifacts.h"

#include "qor/flash/display/Image.h"
#include "qor/resource/Resources.h"

namespace definitions::commodity {

TradeableDefinition::ImagePtr CommodityDefinitionArtifacts::getImage() {
    return qor::resource::Resources::getImage("commodity-artifacts.png");
}

const std::string& CommodityDefinitionArtifacts::getName() const {
    // Kept static so that the returned reference stays valid after the call.
    static const std::string fixed = "Artifacts of Atepp";
    return fixed;
}

const std::string& CommodityDefinitionArtifacts::getShortName() const {
    static const std::string fixed = "artifacts";
    return fixed;
}

CORE_REGISTER(CommodityDefinitionArtifacts) {}

}  // namespace definitions::commodity
