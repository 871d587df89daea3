/*
 * Keeps one icon in step with the entity it follows. Construction ends with a first editorUpdate,
 * and each later tick repeats the same steps: leave if the entity is freed, take its current
 * picture, scale it, map its global position onto the minimap, then show or hide. While the editor
 * or its radar is missing, the icon stays as it was.
 */
#include "qor/editor/RadarEntity.h"

#include "qor/editor/GameEditor.h"
#include "qor/editor/Radar.h"
#include "qor/flash/display/Sprite.h"
#include "qor/tools/ImageManager.h"

namespace qor::editor {

std::shared_ptr<RadarEntity> RadarEntity::create(const game::Entity::Ptr& followed,
                                                 const std::shared_ptr<GameEditor>& owner) {
    auto icon = std::make_shared<RadarEntity>();
    icon->construct(followed, owner);
    return icon;
}

void RadarEntity::construct(const game::Entity::Ptr& followed, const std::shared_ptr<GameEditor>& owner) {
    Entity::construct();
    editor = owner;
    source = followed;
    displayObject = flash::display::Sprite::create();
    // Placed before it is first drawn.
    editorUpdate();
}

void RadarEntity::editorUpdate() {
    if (!source) return;
    if (source->freeMe) {
        remove();
        return;
    }
    const auto ed = editor.lock();
    const auto radar = ed ? ed->radar : nullptr;
    if (!radar) return;
    const double tw = radar->getTransformedWidth(), th = radar->getTransformedHeight();
    const double width = ed->getWidth(), height = ed->getHeight();
    // With a minimap 130 wide and an extent of 1300 the scale is 0.1, so a picture 40 wide is
    // drawn 4 wide.
    const double sx = tw / width, sy = th / height;
    // The image utility hands its picture back unscaled, so the icon scales itself.
    setImage(tools::ImageManager::scaleImage(source->getImage(), sx, sy));
    scaleX = sx;
    scaleY = sy;
    const double left = radar->position->x - tw / 2, top = radar->position->y - th / 2;
    // Under the same numbers, with the left edge at 0, an entity at 650 lands 65 pixels from the
    // minimap's left side.
    const double x = (source->getGlobalX() - ed->getLeftEdge()) * tw / width + left;
    const double y = (source->getGlobalY() - ed->getTopEdge()) * th / height + top;
    position->x = x;
    position->y = y;
    // Only the position is tested, not the picture's size, and a position exactly on the border
    // counts as outside.
    const bool inside = top < y && radar->position->y + th / 2 > y && radar->position->x + tw / 2 > x && left < x;
    if (inside) show();
    else hide();
}

CORE_REGISTER(RadarEntity) {}

}  // namespace qor::editor
