/*
 * Adds speed to the angle each tick, or subtracts it when not clockwise, and passes the first
 * image with the total angle, so turns are not applied on top of one another.
 */
#include "qor/plugins/Rotation.h"

#include "qor/flash/display/Sprite.h"
#include "qor/game/Entity.h"
#include "qor/tools/ImageManager.h"

namespace qor::plugins {

void Rotation::update() {
    Plugin::update();
    const auto owner = entity();
    if (!owner || !owner->displayObject) return;
    auto& sprite = *owner->displayObject;
    if (!parentImage) parentImage = sprite.image;
    rotation += clockwise ? speed : -speed;
    sprite.image = tools::ImageManager::rotateImage(parentImage, rotation);
}

CORE_FIELDS(Rotation, speed, rotation, clockwise, parentImage)

}  // namespace qor::plugins
