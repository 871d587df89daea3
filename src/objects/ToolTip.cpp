#include "objects/ToolTip.h"

namespace objects {

void ToolTip::createOver(const std::shared_ptr<qor::game::Entity>&, const std::string&) {}

CORE_REGISTER(ToolTip) {}

}  // namespace objects
