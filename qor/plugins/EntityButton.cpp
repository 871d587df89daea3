/*
 * Runs an entity as a clickable button with a highlight on hover. construct ties the plugin to its
 * entity and scene layer, then calls initialise, which takes the entity's current image as the
 * normal look and makes the highlight entity. update either leaves through showInactive, when the
 * layer is closed or the button disabled, or picks an image, handles toggling and ends in
 * followOwner. The highlight's alpha is also the memory between ticks of whether the pointer was
 * over the button.
 */
#include "qor/plugins/EntityButton.h"

#include "qor/Config.h"
#include "qor/audio/GameSound.h"
#include "qor/flash/display/Image.h"
#include "qor/flash/display/Sprite.h"
#include "qor/game/Entity.h"
#include "qor/game/EntityHelper.h"
#include "qor/game/EntityLayer.h"
#include "qor/game/Scene.h"
#include "qor/tools/ImageManager.h"

namespace qor::plugins {

using ImagePtr = EntityButton::ImagePtr;

std::shared_ptr<EntityButton> EntityButton::create(const std::string& buttonName,
                                                   const std::shared_ptr<game::Entity>& owner) {
    auto button = std::make_shared<EntityButton>();
    button->construct(buttonName, owner);
    return button;
}

// The entity should already have its image and scene here: initialise reads the image once, and
// without a scene the layer is 0. parent must be set before initialise, which finds the entity
// through it.
void EntityButton::construct(const std::string& buttonName, const std::shared_ptr<game::Entity>& owner) {
    removeWhenDone = false;
    ignoreSoftPause = false;
    name = buttonName;
    enabled = true;
    parent = owner;
    const auto scene = owner ? owner->getScene() : nullptr;
    layer = scene ? scene->getLayerNumber() : 0;
    initialise();
}

namespace {

// The 20 numbers are four rows of five, for red, green, blue and alpha. f scales the three colours
// at indices 0, 6 and 12; the 1 at index 18 leaves alpha as it is.
ImagePtr tinted(const ImagePtr& image, double f) {
    return tools::ImageManager::tintImage(image, {f, 0, 0, 0, 0, 0, f, 0, 0, 0, 0, 0, f, 0, 0, 0, 0, 0, 1, 0});
}

}  // namespace

ImagePtr EntityButton::createDownImage(const ImagePtr& image) { return tinted(image, 1.8); }
ImagePtr EntityButton::createOverImage(const ImagePtr& image) { return tinted(image, 1.5); }
ImagePtr EntityButton::createDisableImage(const ImagePtr& image) { return tinted(image, 0.5); }

void EntityButton::initialise() {
    const auto owner = entity();
    displayNormal = owner && owner->displayObject ? owner->displayObject->image : nullptr;
    // Looks assigned beforehand are kept. displayDisabled gets no default here, so showInactive
    // falls back to the normal or down image while it is null.
    if (!displayDown) displayDown = createDownImage(displayNormal);
    if (!displayOver) displayOver = createOverImage(displayNormal);
    displayHighlight = game::Entity::create();
}

bool EntityButton::mHit() {
    const auto owner = entity();
    if (!owner) return false;
    const auto scene = owner->getScene();
    if (!scene || !scene->guiLayerOK(layer)) return false;
    return enabled && owner->getHelper()->mHit();
}

void EntityButton::update() {
    const auto owner = entity();
    if (!owner || !owner->displayObject) return;
    flash::display::Sprite& sprite = *owner->displayObject;
    const auto scene = owner->getScene();
    if (!scene || !scene->guiLayerOK(layer) || !enabled) {
        showInactive(*owner, sprite);
        return;
    }
    if (owner->children && !owner->children->empty()) owner->children->front()->setAlpha(owner->alpha);
    bool hovered = false;
    if (selected) {
        sprite.image = displayDown;
    } else if (owner->getHelper()->mOverPixelCheck() && enabled) {
        // Entering the button: the highlight was off in the previous tick.
        if (sprite.image != displayOver && displayHighlight->alpha < 0.1)
            audio::GameSound::playSound("mouse-over.mp3", Config::mouseOverVolume);
        hovered = true;
        sprite.image = displayOver;
    } else {
        sprite.image = displayNormal;
    }
    // The helper is asked directly because layer and enabled were checked above. The flip comes
    // after the image choice, so the down look appears or goes in the next tick.
    if (toggling && owner->getHelper()->mHit()) selected = !selected;
    // Hovering shows through the highlight only; the button keeps its own image.
    if (sprite.image == displayOver) sprite.image = displayNormal;
    followOwner(*owner, hovered);
}

void EntityButton::showInactive(game::Entity& owner, flash::display::Sprite& sprite) {
    sprite.image = selected ? displayDown : displayNormal;
    if (!enabled && displayDisabled) sprite.image = displayDisabled;
    displayHighlight->position->x = owner.position->x;
    displayHighlight->position->y = owner.position->y;
}

void EntityButton::followOwner(game::Entity& owner, bool hovered) {
    game::Entity& h = *displayHighlight;
    h.position->x = owner.position->x;
    h.position->y = owner.position->y;
    h.setImage(owner.getImage());
    h.additive = true;
    h.setHandleX(owner.handleX);
    h.setHandleY(owner.handleY);
    h.setIsScreenCoordinates(owner.getIsScreenCoordinates());
    // Back to the front of the layer, over the button. Only a shown highlight needs to be
    // in front (at alpha 0 it draws nothing), and moving it costs a walk of the layer, so a
    // panel of many buttons moves only the one under the pointer.
    const auto ownerLayer = owner.layer.lock();
    // The second test covers the first call, when the highlight has no layer yet, and an owner
    // that has moved to another layer.
    if (hovered || h.layer.lock() != ownerLayer) h.setLayer(ownerLayer, true);
    h.updateDespitePaused = true;
    h.scaleX = owner.scaleX;
    h.scaleY = owner.scaleY;
    if (owner.isHidden()) h.hide();
    else h.show();
    // update compares this value with 0.1 in the next tick: 0.5 means the pointer was already over
    // the button, so the sound is not repeated.
    h.setAlpha(hovered ? HIGHLIGHT_ALPHA : 0);
}

// The highlight is a separate entity on the layer and would stay there if it were not removed with
// the button.
void EntityButton::removed() {
    if (displayHighlight) displayHighlight->remove();
}

CORE_REGISTER(EntityButton) {
    b.field("name", &EntityButton::name);
    b.field("enabled", &EntityButton::enabled);
    b.field("selected", &EntityButton::selected);
    b.field("displayNormal", &EntityButton::displayNormal);
    b.field("displayOver", &EntityButton::displayOver);
    b.field("displayDown", &EntityButton::displayDown);
    b.field("displayDisabled", &EntityButton::displayDisabled);
    b.field("layer", &EntityButton::layer);
    b.field("ignoreLayer", &EntityButton::ignoreLayer);
    b.field("toggling", &EntityButton::toggling);
    b.field("displayHighlight", &EntityButton::displayHighlight);
}

}  // namespace qor::plugins
