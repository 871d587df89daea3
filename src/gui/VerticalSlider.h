#pragma once
// The scroll slider beside a panel's list. What stands here is what the panels use of it: the
// gadget's position, set by the player, and the scroll range, set by the panel (0 shows no
// gadget). Its drawing and dragging arrive with the heads-up display's widgets.

#include <memory>

#include "gui/InterfaceBase.h"

namespace qor::game {
class EntityLayer;
}

namespace gui {

class VerticalSlider : public InterfaceBase {
public:
    CORE_CLASS(VerticalSlider, "gui.VerticalSlider", InterfaceBase)

    static std::shared_ptr<VerticalSlider> create(const std::shared_ptr<qor::game::EntityLayer>& layer = nullptr);
    void construct(const std::shared_ptr<qor::game::EntityLayer>& layer = nullptr);

    double scroll = 0;     // the gadget's position, 0 (top) to 1 (bottom)
    int scrollHeight = 0;  // the range it scrolls over, in screen units
};

}  // namespace gui
