#pragma once
// The editor's keyboard tools over the placed entities: the rubber-band selection (Shift and
// drag), select all (A), copy (C), cut (X), paste (V), delete (Delete), moving the whole
// selection with a dragged member, one place back (Page Up) or forward (Page Down) in the
// drawing order, and showing or hiding the level edge markers (G). The letters act without
// modifier keys. Nothing acts while a panel is open.

#include <memory>

#include "core/Object.h"
#include "qor/game/Entity.h"

namespace qor::editor {

class GameEditor;
class SelectionBox;

class EditorTools : public core::Object {
public:
    CORE_CLASS(EditorTools, "qor.editor.EditorTools", core::Object)

    static constexpr int zAdjustInterval = 20;  // ticks; depth steps are at least 21 apart

    static std::shared_ptr<EditorTools> create(const std::shared_ptr<GameEditor>& editor);
    void construct(const std::shared_ptr<GameEditor>& editor);

    std::shared_ptr<SelectionBox> selectionBox;
    std::weak_ptr<GameEditor> editor;
    game::Entity::List clipboard;  // the entities themselves, not copies
    game::Entity::Ptr draggingEntity;
    int lastZAdjust = 0;

    virtual void update();
    virtual void groupMove();
    virtual void cut();
    virtual void copy();
    virtual void paste();
    virtual void deleteSelection();
    // Above 0: each selected entity one place back in its layer; otherwise one forward.
    virtual void adjustSelectionZ(int direction);

private:
    void readKeys(GameEditor& ed);
    void placeCopy(GameEditor& ed, const game::Entity& source, double dx, double dy);
};

}  // namespace qor::editor
