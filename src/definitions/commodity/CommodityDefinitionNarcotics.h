#pragma once
// Narcotics, described wholly in code: its name, picture, price, trade level and contraband
// status are fixed here whatever its fields hold. Made only by name (a saved lot of this
// class reads back as one); no file or shop makes it.

#include "definitions/commodity/CommodityDefinition.h"

namespace definitions::commodity {

class CommodityDefinitionNarcotics : public CommodityDefinition {
public:
    CORE_CLASS(CommodityDefinitionNarcotics, "definitions.commodity.CommodityDefinitionNarcotics", CommodityDefinition)

    ImagePtr getImage() override;
    const std::string& getName() const override;
    const std::string& getShortName() const override;
    int getPrice() const override { return 2000; }
    int tradeLevel() const override { return 10; }
    bool isIllegal() const override { return true; }
};

}  // namespace definitions::commodity
