#pragma once
// Bounty hunters have spotted the player's well-laden ship and will come after it: the map
// sends them to the port or planet noted here.

#include <memory>
#include <string>

#include "chance/ChancePanelBase.h"

namespace chance {

class ChancePanelSpotted : public ChancePanelBase {
public:
    CORE_CLASS(ChancePanelSpotted, "chance.ChancePanelSpotted", ChancePanelBase)

    static std::shared_ptr<ChancePanelSpotted> create();
    void construct();

    // The hold is more than half full: worth the hunters' while.
    static bool valid();

    std::string getTitle() override;
    std::string text() override;

private:
    bool inFlight();
};

}  // namespace chance
