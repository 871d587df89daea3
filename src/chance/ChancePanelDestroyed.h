#pragma once
// The notice that the player's ship was lost and limped back to a port.

#include <memory>
#include <string>

#include "chance/ChancePanelBase.h"

namespace chance {

class ChancePanelDestroyed : public ChancePanelBase {
public:
    CORE_CLASS(ChancePanelDestroyed, "chance.ChancePanelDestroyed", ChancePanelBase)

    static std::shared_ptr<ChancePanelDestroyed> create();
    void construct();

    std::string getTitle() override { return "Destroyed!"; }
    std::string text() override { return "Your ship limps back to base."; }
};

}  // namespace chance
