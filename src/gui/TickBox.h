#pragma once
// A labelled check box: an empty box that shows a tick while selected, its label to the
// right. A click toggles it. The state is the `selected` flag of the entity's button, which
// the owner reads and writes directly.

#include <memory>
#include <string>

#include "qor/game/Entity.h"

namespace gui {

class TickBox : public qor::game::Entity {
public:
    CORE_CLASS(TickBox, "gui.TickBox", qor::game::Entity)

    static std::shared_ptr<TickBox> create();

    std::string name;      // the label, set by the owner before the box is built
    bool hasInit = false;

    // Builds the box once: an owner may call it right after setting the name, and the
    // engine's own first-update call then does nothing.
    void _init() override;
    void _update() override;
};

}  // namespace gui
