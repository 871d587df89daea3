#pragma once
// A bounty hunter asks the player's help against a target; helping earns a free pass with
// the hunters and starts the fight.

#include <memory>
#include <string>

#include "chance/ChancePanelBase.h"

namespace chance {

class ChancePanelHelpBountyHunter : public ChancePanelBase {
public:
    CORE_CLASS(ChancePanelHelpBountyHunter, "chance.ChancePanelHelpBountyHunter", ChancePanelBase)

    static std::shared_ptr<ChancePanelHelpBountyHunter> create();

    std::string getTitle() override { return ""; }
    std::string getTitleIcon() const override { return ""; }
    // One of three hunters' faces, drawn afresh each time.
    std::string getPortraitName() const override;
    std::string text() override;
    std::string okName() override { return "Help"; }
    std::string otherName() override { return "Don't Help"; }
    void _okHit() override;
};

}  // namespace chance
