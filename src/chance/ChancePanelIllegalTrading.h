#pragma once
// Caught at the market trading restricted goods: the port turns hostile, the wanted level
// jumps, and a bounty hunter waits outside. Fight, or flee the port.

#include <memory>
#include <string>

#include "dialog/Notify.h"

namespace chance {

class ChancePanelIllegalTrading : public dialog::Notify {
public:
    CORE_CLASS(ChancePanelIllegalTrading, "chance.ChancePanelIllegalTrading", dialog::Notify)

    static constexpr int WANTED_RISE = 5940;

    static std::shared_ptr<ChancePanelIllegalTrading> create();
    void construct();

    std::string getTitle() override { return ""; }
    std::string getTitleIcon() const override { return ""; }
    std::string text() override { return "You have been caught with intent to trade in restricted goods."; }
    std::string okName() override { return "Fight"; }
    std::string otherName() override { return "Flee"; }
    void _okHit() override;
    void _otherHit() override;
};

}  // namespace chance
