#pragma once
// Slaves, described wholly in code: its name, picture, price, trade level and contraband
// status are fixed here whatever its fields hold. Made only by name (a saved lot of this
// class reads back as one); no file or shop makes it.

#include "definitions/commodity/CommodityDefinition.h"

namespace definitions::commodity {

class CommodityDefinitionSlaves : public CommodityDefinition {
public:
    CORE_CLASS(CommodityDefinitionSlaves, "definitions.commodity.CommodityDefinitionSlaves", CommodityDefinition)

    ImagePtr getImage() override;
    const std::string& getName() const override;
    const std::string& getShortName() const override;
    int getPrice() const override { return 5000; }
    int tradeLevel() const override { return 20; }
    bool isIllegal() const override { return true; }
};

}  // namespace definitions::commodity
