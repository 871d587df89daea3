/*
 * Makes the notice; its wording comes from the overridden title and text.
 */
#include "gui/NotEnoughCargoNotify.h"

namespace gui {

std::shared_ptr<NotEnoughCargoNotify> NotEnoughCargoNotify::create() {
    auto notice = std::make_shared<NotEnoughCargoNotify>();
    notice->construct();
    return notice;
}

CORE_REGISTER(NotEnoughCargoNotify) {}

}  // namespace gui
