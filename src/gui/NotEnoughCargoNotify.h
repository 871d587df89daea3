#pragma once
// The shipyard's notice that the cargo carried would not fit in the ship being bought.

#include <memory>
#include <string>

#include "dialog/Notify.h"

namespace gui {

class NotEnoughCargoNotify : public dialog::Notify {
public:
    CORE_CLASS(NotEnoughCargoNotify, "gui.NotEnoughCargoNotify", dialog::Notify)

    static std::shared_ptr<NotEnoughCargoNotify> create();

    std::string getTitle() override { return "Too Much Cargo!"; }
    std::string text() override { return "Your commodities will not fit in the new ship."; }
};

}  // namespace gui
