#pragma once
// The vertical scroll bar of the shop and information panels: a backing with an up button
// at its top, a down button at its bottom and a draggable thumb between them. It owns one
// number, `scroll`, from 0 (top) to 1 (bottom); the owner writes `scrollHeight` (the units of
// content out of view) every tick and scrolls its content by scrollHeight x scroll.

#include <memory>

#include "screens/InterfaceBase.h"

namespace qor::game {
class EntityLayer;
}
namespace qor::plugins {
class Draggable;
}

namespace gui {

class VerticalSlider : public screens::InterfaceBase {
public:
    CORE_CLASS(VerticalSlider, "gui.VerticalSlider", InterfaceBase)

    static constexpr double STEP = 5;     // content units per tick while a button or key is held
    static constexpr double WHEEL = 20;   // content units per wheel step
    static constexpr double PAGE = 100;   // content units per click beside the thumb

    static std::shared_ptr<VerticalSlider> create(const std::shared_ptr<qor::game::EntityLayer>& layer);
    void construct(const std::shared_ptr<qor::game::EntityLayer>& layer);
    void construct() { construct(nullptr); }

    std::shared_ptr<qor::game::Entity> up;
    std::shared_ptr<qor::game::Entity> down;
    std::shared_ptr<qor::game::Entity> gadget;
    std::shared_ptr<qor::plugins::Draggable> gadgetDraggable;
    double scroll = 0;
    int scrollHeight = 0;  // 0: nothing to scroll

    void _update() override;
    // Called when a drag of the thumb ends; the position already says everything.
    virtual void finishDrag(const std::shared_ptr<qor::game::Entity>&) {}

private:
    void placeDragBounds();
    void scrollByInput();
    void pageOnClick();
};

}  // namespace gui
