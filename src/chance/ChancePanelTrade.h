#pragma once
// A trade offer: goods or an item at a price from half to twice their worth, mostly a bargain.

#include <memory>
#include <string>

#include "chance/ChancePanelBase.h"

namespace chance {

class ChancePanelTrade : public ChancePanelBase {
public:
    CORE_CLASS(ChancePanelTrade, "chance.ChancePanelTrade", ChancePanelBase)

    static constexpr int VALUE_PER_LEVEL = 10000;
    static constexpr int ITEM_LINE_Y = -125 + 32;

    static std::shared_ptr<ChancePanelTrade> create();
    void construct();

    int price = 0;
    std::shared_ptr<definitions::TradeableDefinition> item;

    // Whether the offer can be taken: the money is there, and a lot of goods fits the hold
    // (the hold would take only part of it, at the full price).
    bool canAccept() const;

    void _update() override;
    std::string getTitle() override { return "Trade Offer"; }
    std::string text() override;
    std::string okName() override { return "Decline"; }
    std::string otherName() override { return "Accept"; }
    void _otherHit() override;
};

}  // namespace chance
