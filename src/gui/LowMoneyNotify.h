#pragma once
// The notice that the player cannot pay for something. What stands here is its wording; the
// notices of the heads-up display arrive with it.

#include <memory>
#include <string>

#include "gui/Notify.h"

namespace gui {

class LowMoneyNotify : public Notify {
public:
    CORE_CLASS(LowMoneyNotify, "gui.LowMoneyNotify", Notify)

    static std::shared_ptr<LowMoneyNotify> create();

    std::string getTitle() override { return "Insufficient Funds"; }
    std::string text() override { return "You do not have enough money for that."; }
};

}  // namespace gui
