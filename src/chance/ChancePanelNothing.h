#pragma once
// A search of a planet that came back empty-handed.

#include <memory>
#include <string>

#include "chance/ChancePanelBase.h"

namespace chance {

class ChancePanelNothing : public ChancePanelBase {
public:
    CORE_CLASS(ChancePanelNothing, "chance.ChancePanelNothing", ChancePanelBase)

    static std::shared_ptr<ChancePanelNothing> create();
    void construct();

    std::string getTitle() override { return "Nothing found!"; }
    std::string text() override { return "Your drones have searched the planet and have found nothing."; }
};

}  // namespace chance
