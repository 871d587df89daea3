#pragma once
// The editor's rubber band and the selection it makes. A click with Shift held (and nothing
// being dragged) starts a band at the pointer; its four corner markers follow the pointer
// while the button is held; releasing selects the placed entities inside it. A click that
// starts dragging a placed entity outside the selection selects that entity alone, so a
// drag of a selected entity moves the whole selection with it.

#include <limits>
#include <memory>

#include "qor/game/Entity.h"

namespace qor::tools {
class Mouse;
class Point;
}  // namespace qor::tools

namespace qor::editor {

class GameEditor;

class SelectionBox : public game::Entity {
public:
    CORE_CLASS(SelectionBox, "qor.editor.SelectionBox", game::Entity)

    static std::shared_ptr<SelectionBox> create(const std::shared_ptr<GameEditor>& editor);
    void construct(const std::shared_ptr<GameEditor>& editor);

    std::weak_ptr<GameEditor> editor;
    game::Entity::Ptr topLeft, topRight, bottomLeft, bottomRight;
    std::shared_ptr<tools::Point> startPoint;  // where the band began; none while idle
    std::shared_ptr<tools::Mouse> mouse;
    game::Entity::List selectedEntities;  // in selection order

    void update() override;
    void show() override;
    void hide() override;
    // A corner marker: the corner picture turned by `angle`, its own corner on its position.
    virtual game::Entity::Ptr newDisplay(double angle, double handleX, double handleY);
    virtual void handleMouseDown();
    virtual void handleMouseUp();
    // The end of a band: the selection becomes the placed entities inside it.
    virtual void selectBoundEntities();
    virtual void updateDisplay();
    // The entity's position lies inside the band, in world units (left and top edges in).
    virtual bool isBound(const game::Entity& e) const;
    virtual bool shouldReactToMouseClick() const;
    virtual void checkForSingleItemSelection(const game::Entity::List& entities);
    // The band covers everything, and ends.
    virtual void selectAll();
    bool isSelected(const game::Entity::Ptr& e) const;
};

}  // namespace qor::editor
