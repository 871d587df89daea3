#include "gui/CannotBuyNotify.h"

namespace gui {

std::shared_ptr<CannotBuyNotify> CannotBuyNotify::create(const std::string& title, const std::string& reasons) {
    auto notice = std::make_shared<CannotBuyNotify>();
    // The title is asked while the notice is made, so the wording goes in first.
    notice->heading = title;
    notice->reasons = reasons;
    notice->construct();
    return notice;
}

CORE_REGISTER(CannotBuyNotify) { CORE_ADD_FIELDS(CannotBuyNotify, heading, reasons) }

}  // namespace gui
