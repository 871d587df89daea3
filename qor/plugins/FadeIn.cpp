/*
 * Computes an opacity from a tick count, applies it to the entity's image as a tint, and removes
 * the entity after a fade out.
 */
#include "qor/plugins/FadeIn.h"

#include "qor/flash/display/Sprite.h"
#include "qor/game/Entity.h"
#include "qor/tools/ImageManager.h"
#include "qor/tools/Interpolation.h"

namespace qor::plugins {

using tools::Interpolation;

std::shared_ptr<FadeIn> FadeIn::create() {
    auto fade = std::make_shared<FadeIn>();
    fade->construct();
    return fade;
}

void FadeIn::construct() {
    fadeInDelay = fadeInDuration = fadeOutDelay = fadeOutDuration = 0;
    fadeInBlur = fadeOutBlur = 0;
    fadeOutKill = true;
    ticks = 0;
    ignoreSoftPause = true;
}

// A duration of 0 leaves its factor at 1. With a fade-in delay of 10 and a duration of 20, tick 20
// is halfway and gives 0.5. Overlapping fades multiply.
double FadeIn::opacity() const {
    double in = 1, out = 1;
    if (fadeInDuration != 0)
        in = Interpolation::linearInterpolateLock(0, 1, Interpolation::fromTo(ticks, fadeInDelay, fadeInDelay + fadeInDuration));
    if (fadeOutDuration != 0)
        out = 1 - Interpolation::linearInterpolateLock(
                      0, 1, Interpolation::fromTo(ticks, fadeOutDelay, fadeOutDelay + fadeOutDuration));
    return in * out;
}

void FadeIn::update() {
    Plugin::update();
    const auto owner = entity();
    if (!owner || !owner->displayObject) return;
    auto& sprite = *owner->displayObject;
    // Each step tints this first image, so the opacities do not build up on one another.
    if (!parentImage) parentImage = sprite.image;
    ticks += 1;
    matrix_[0] = matrix_[6] = matrix_[12] = 1;
    matrix_[18] = opacity();
    sprite.image = tools::ImageManager::tintImage(parentImage, matrix_);
    // The test is strict: with delay 30 and duration 10 the entity goes at tick 41, one step after
    // the fade ends.
    if (fadeOutDuration != 0 && fadeOutKill && fadeOutDelay + fadeOutDuration < ticks) owner->remove();
}

CORE_FIELDS(FadeIn, fadeInDelay, fadeInDuration, fadeInBlur, fadeOutDelay, fadeOutDuration, fadeOutBlur, fadeOutKill,
            parentImage, ticks)

}  // namespace qor::plugins
