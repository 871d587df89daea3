#pragma once
// The explanation of a control, requested every tick by the code that wants it shown. What
// stands here is the request the heads-up display makes; the box itself arrives with the
// hover boxes.

#include <memory>
#include <string>

#include "qor/game/Entity.h"

namespace objects {

class ToolTip : public qor::game::Entity {
public:
    CORE_CLASS(ToolTip, "objects.ToolTip", qor::game::Entity)

    static void createOver(const std::shared_ptr<qor::game::Entity>& over, const std::string& text);
};

}  // namespace objects
