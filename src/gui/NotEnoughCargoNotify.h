#pragma once
// The shipyard's notice that the cargo carried would not fit in the ship being bought.

#include <memory>
#include <string>

#include "gui/Notify.h"

namespace gui {

class NotEnoughCargoNotify : public Notify {
public:
    CORE_CLASS(NotEnoughCargoNotify, "gui.NotEnoughCargoNotify", Notify)

    static std::shared_ptr<NotEnoughCargoNotify> create();

    std::string getTitle() override { return "Too Much Cargo!"; }
    std::string text() override { return "Your commodities will not fit in the new ship."; }
};

}  // namespace gui
