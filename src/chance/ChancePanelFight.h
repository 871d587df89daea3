#pragma once
// The bare notice that someone attacks the player.

#include <memory>
#include <string>

#include "chance/ChancePanelBase.h"

namespace chance {

class ChancePanelFight : public ChancePanelBase {
public:
    CORE_CLASS(ChancePanelFight, "chance.ChancePanelFight", ChancePanelBase)

    static std::shared_ptr<ChancePanelFight> create();
    void construct();

    std::string getTitle() override { return "Someone is attacking!"; }
    std::string text() override { return ""; }
};

}  // namespace chance
