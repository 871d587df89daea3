#pragma once
// One icon of the editor's minimap: every tick it shows the picture of the placed entity it
// follows, at the minimap's scale, where that entity stands on the minimap, and hides when
// that falls outside the minimap. It removes itself once its entity has gone.

#include <memory>

#include "qor/game/Entity.h"

namespace qor::editor {

class GameEditor;

class RadarEntity : public game::Entity {
public:
    CORE_CLASS(RadarEntity, "qor.editor.RadarEntity", game::Entity)

    static std::shared_ptr<RadarEntity> create(const game::Entity::Ptr& source,
                                               const std::shared_ptr<GameEditor>& editor);
    void construct(const game::Entity::Ptr& source, const std::shared_ptr<GameEditor>& editor);

    std::weak_ptr<GameEditor> editor;
    game::Entity::Ptr source;

    void editorUpdate() override;
};

}  // namespace qor::editor
