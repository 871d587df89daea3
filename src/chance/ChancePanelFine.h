#pragma once
// The port demands a tax: pay it, or leave. Unpaid, the fine is demanded again on every
// landing at this port for a while.

#include <memory>
#include <string>

#include "chance/ChancePanelBase.h"

namespace chance {

class ChancePanelFine : public ChancePanelBase {
public:
    CORE_CLASS(ChancePanelFine, "chance.ChancePanelFine", ChancePanelBase)

    static std::shared_ptr<ChancePanelFine> create(int dock = 0);
    void construct(int dock = 0);

    int amount = 0;  // the tax in dollars
    int worldNumber = 0;

    // 100 dollars and 5 for each point of the port's minimum skill.
    static int taxFor(int dock);

    void _update() override;
    std::string getTitle() override { return "Port Tax"; }
    std::string text() override;
    std::string okName() override { return "Leave"; }
    std::string otherName() override { return "Pay Tax"; }
    void _okHit() override { takeOff(); }
    void _otherHit() override;
};

}  // namespace chance
