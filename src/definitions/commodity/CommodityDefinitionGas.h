#pragma once
// Callisto Gas, described wholly in code: its name, picture, price and trade level are fixed
// here whatever its fields hold. Made only by name (a saved lot of this class reads back as
// one); no file or shop makes it.

#include "definitions/commodity/CommodityDefinition.h"

namespace definitions::commodity {

class CommodityDefinitionGas : public CommodityDefinition {
public:
    CORE_CLASS(CommodityDefinitionGas, "definitions.commodity.CommodityDefinitionGas", CommodityDefinition)

    ImagePtr getImage() override;
    const std::string& getName() const override;
    const std::string& getShortName() const override;
    int getPrice() const override { return 30; }
    int tradeLevel() const override { return -10; }
};

}  // namespace definitions::commodity
