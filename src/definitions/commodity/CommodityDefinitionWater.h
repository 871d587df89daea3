#pragma once
// Water, described wholly in code: its name, picture, price and trade level are fixed here
// whatever its fields hold. Made only by name (a saved lot of this class reads back as one);
// no file or shop makes it.

#include "definitions/commodity/CommodityDefinition.h"

namespace definitions::commodity {

class CommodityDefinitionWater : public CommodityDefinition {
public:
    CORE_CLASS(CommodityDefinitionWater, "definitions.commodity.CommodityDefinitionWater", CommodityDefinition)

    ImagePtr getImage() override;
    const std::string& getName() const override;
    const std::string& getShortName() const override;
    int getPrice() const override { return 20; }
    int tradeLevel() const override { return -15; }
};

}  // namespace definitions::commodity
