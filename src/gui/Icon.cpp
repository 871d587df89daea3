/*
 * Builds a picture and, if a backing is named, a second entity that cycles frames at the same
 * place. The two are linked only by the update, so a subclass that overrides it must still call
 * this one, or the backing stops following.
 */
#include "gui/Icon.h"

#include "qor/resource/Resources.h"

namespace gui {

using qor::game::Entity;
using qor::resource::Resources;

std::shared_ptr<Icon> Icon::create() {
    auto icon = std::make_shared<Icon>();
    icon->construct();
    return icon;
}

void Icon::construct() {
    Entity::construct();
    setImage(Resources::getImage(imageName()));
    if (const std::string backing = backingName(); !backing.empty()) {
        backingAnim = Entity::create();
        backingAnim->setLayerByName("gui3");
        backingAnimSprites = Resources::getImageArray(backing);
    }
    setLayerByName("gui3");
}

// Three frames of 20 ticks each, the phase differing from icon to icon.
void Icon::_update() {
    if (!backingAnim) return;
    backingAnim->setIsScreenCoordinates(getIsScreenCoordinates());
    backingAnim->position->x = position->x;
    backingAnim->position->y = position->y;
    // At randTicks 45 the frame is 2, and at 65 it is 0 again. The last modulo keeps the index
    // valid when fewer than three images were loaded.
    if (backingAnimSprites && !backingAnimSprites->empty())
        backingAnim->setImage((*backingAnimSprites)[static_cast<std::size_t>((randTicks / 20) % 3) % backingAnimSprites->size()]);
}

CORE_REGISTER(Icon) {
    b.field("backingAnim", &Icon::backingAnim);
    b.field("icon", &Icon::icon);
}

}  // namespace gui
