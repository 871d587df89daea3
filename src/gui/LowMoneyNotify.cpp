/*
 * Makes the notice; its wording comes from the overridden title and text.
 */
#include "gui/LowMoneyNotify.h"

namespace gui {

std::shared_ptr<LowMoneyNotify> LowMoneyNotify::create() {
    auto notice = std::make_shared<LowMoneyNotify>();
    notice->construct();
    return notice;
}

CORE_REGISTER(LowMoneyNotify) {}

}  // namespace gui
