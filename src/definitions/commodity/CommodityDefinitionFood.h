#pragma once
// Food, described wholly in code: its name, picture and price are fixed here whatever its
// fields hold. Made only by name (a saved lot of this class reads back as one); no file or
// shop makes it.

#include "definitions/commodity/CommodityDefinition.h"

namespace definitions::commodity {

class CommodityDefinitionFood : public CommodityDefinition {
public:
    CORE_CLASS(CommodityDefinitionFood, "definitions.commodity.CommodityDefinitionFood", CommodityDefinition)

    ImagePtr getImage() override;
    const std::string& getName() const override;
    const std::string& getShortName() const override;
    int getPrice() const override { return 200; }
};

}  // namespace definitions::commodity
