#pragma once
// The notice that the player cannot pay for something (a talk with a patron of the bar).

#include <memory>
#include <string>

#include "dialog/Notify.h"

namespace gui {

class LowMoneyNotify : public dialog::Notify {
public:
    CORE_CLASS(LowMoneyNotify, "gui.LowMoneyNotify", dialog::Notify)

    static std::shared_ptr<LowMoneyNotify> create();

    std::string getTitle() override { return "Insufficient Funds"; }
    std::string text() override { return "You cannot afford to buy this."; }
};

}  // namespace gui
