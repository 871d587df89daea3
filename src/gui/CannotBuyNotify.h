#pragma once
// The shipyard's notice that a hull cannot be bought, naming every reason with its numbers:
// the money short (under the title "Insufficient Funds") and the Piloting level short, with
// the way to raise it. The shipyard gives the wording.

#include <memory>
#include <string>

#include "dialog/Notify.h"

namespace gui {

class CannotBuyNotify : public dialog::Notify {
public:
    CORE_CLASS(CannotBuyNotify, "gui.CannotBuyNotify", dialog::Notify)

    static std::shared_ptr<CannotBuyNotify> create(const std::string& title, const std::string& reasons);

    std::string heading;
    std::string reasons;

    std::string getTitle() override { return heading; }
    std::string text() override { return reasons; }
};

}  // namespace gui
