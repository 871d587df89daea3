/*
 * Covers the game area with a small image stretched to the window, and fades it by counting ticks.
 * fadeOut and fadeIn only set the state and restart the count; update then advances one tick per
 * call until the state is FADED_OUT or FADED_IN. construct must run first, since the other steps
 * use the sprites it makes. One static image is shared by the faders as their cover.
 */
#include "qor/FaderBlackout.h"

#include <algorithm>

#include "core/Number.h"
#include "core/StaticReset.h"
#include "qor/Config.h"
#include "qor/game/Entity.h"
#include "qor/game/EntityLayer.h"
#include "qor/game/Scene.h"
#include "qor/tools/ImageManager.h"

namespace qor {

using flash::display::Image;
using flash::display::Sprite;

int FaderBlackout::creationCount = 0;
std::shared_ptr<Image> FaderBlackout::staticImage;
std::string FaderBlackout::lastDisplayString;

namespace {

std::shared_ptr<Image> tinted(const std::shared_ptr<Image>& image, const std::vector<double>& matrix) {
    return tools::ImageManager::tintImage(image, matrix);
}

}  // namespace

std::shared_ptr<FaderBlackout> FaderBlackout::create(const std::shared_ptr<game::Scene>& scene, int c) {
    auto f = std::make_shared<FaderBlackout>();
    f->construct(scene, c);
    return f;
}

void FaderBlackout::construct() { construct(nullptr, static_cast<int>(0xFF000000u)); }

// The order matters: updateLoadingDisplay needs loadingEntity and setColour needs screenEntity.
// With no scene, or no "Fader" layer, the sprites are still made but attached to nothing.
void FaderBlackout::construct(const std::shared_ptr<game::Scene>& scene, int c) {
    textSize = 28;
    displaySprites.clear();
    creationCount += 1;
    auto layer = scene ? scene->getLayer("Fader") : nullptr;

    screenEntity = Sprite::create();
    screenEntity->setHandleX(-1);
    screenEntity->setHandleY(-1);
    screenEntity->isScreenCoordinates = true;
    if (layer) layer->displayContainer->addChild(screenEntity);

    loadingEntity = Sprite::create();
    loadingEntity->isScreenCoordinates = true;
    loadingEntity->x = 744;
    loadingEntity->y = 18;
    displaySprites.push_back(loadingEntity);
    if (layer) layer->displayContainer->addChild(loadingEntity);

    // The loading sprite keeps this picture only until updateLoadingDisplay below swaps in the
    // text. What lasts is staticImage, which setColour takes as the cover.
    if (staticImage) {
        loadingEntity->image = staticImage;
    } else {
        loadingEntity->image = Image::create(64, 64, true, static_cast<int>(0xFF000000u), 0);
        staticImage = loadingEntity->image;
    }
    if (creationCount == 1)
        for (auto& s : displaySprites) s->color = 0;
    for (auto& s : displaySprites) s->hidden = true;
    updateLoadingDisplay(0);
    fadeDuration = 0;
    fadeElapsed = 0;
    // Four rows of five: entries 0, 6 and 12 pass red, green and blue through unchanged, and 18
    // scales alpha, starting at 0.
    colourTransform.assign(20, 0.0);
    colourTransform[0] = colourTransform[6] = colourTransform[12] = 1;
    setColour(c);
    state = FADED_IN;
    screenEntity->image = image;
}

int FaderBlackout::setColour(int c) {
    if (!image) {
        if (staticImage) {
            image = staticImage;
        } else {
            image = Image::create(64, 64, true, c, 0);
            staticImage = image;
        }
    }
    screenEntity->image = tinted(image, colourTransform);
    // The image is 64 pixels square, so a window 800 wide gives a scale of 12.5.
    screenEntity->scaleX = Config::gameWindowWidth / 64.0;
    screenEntity->scaleY = Config::gameWindowHeight / 64.0;
    colour = c;
    return c;
}

void FaderBlackout::fadeOut(int duration) {
    state = FADING_OUT;
    fadeDuration = duration;
    fadeElapsed = 0;
    colourTransform[18] = 0;
    updateLoadingDisplay(0);
    screenEntity->hidden = false;
}

// The hidden flag is left alone: fadeOut shows the cover, and the end of the fade-in hides it.
void FaderBlackout::fadeIn(int duration) {
    state = FADING_IN;
    fadeDuration = duration;
    fadeElapsed = 0;
    colourTransform[18] = 1;
    updateLoadingDisplay(255);
}

void FaderBlackout::update() {
    if (state != FADING_IN && state != FADING_OUT) return;
    // A fade of no length is complete at once (its level is the end level), so a scene
    // change can never wait on it for ever.
    const bool instant = fadeDuration <= 0;
    double level;
    if (state == FADING_IN) {
        fadeElapsed += 1;
        // The cast keeps the ratio fractional; in whole numbers it would stay 0 until the last
        // tick. The instant case also avoids dividing by zero.
        const double cover = instant ? 0.0 : 1 - (static_cast<double>(fadeElapsed) / fadeDuration) * 1.05;
        colourTransform[18] = std::max(cover, 0.0);
        // The text's level runs over a fixed 20 ticks, whatever the fade's duration; the clamp
        // below holds it at its end in a longer fade.
        level = 1 - fadeElapsed / 20.0;
        if (fadeElapsed >= fadeDuration) {
            state = FADED_IN;
            screenEntity->hidden = true;
        }
    } else {
        // Undoes the colour 0 that construct gives the sprites of the first fader.
        for (auto& s : displaySprites) s->color = 0xFFFFFFFFu;
        fadeElapsed += 1;
        const double cover = instant ? 1.0 : (static_cast<double>(fadeElapsed) / fadeDuration) * 1.05;
        colourTransform[18] = std::min(cover, 1.0);
        level = fadeElapsed / 20.0;
        // The test is >= because a duration of 0 or less is already passed when the count reaches
        // 1. From here finished() answers true.
        if (fadeElapsed >= fadeDuration) state = FADED_OUT;
    }
    const int a = std::clamp(core::toInt32(level * 255), 0, 255);
    // The factor 1.2 makes the cover opaque before the fade-out ends. With a duration of 20, tick
    // 15 gives 0.7875 * 1.2 = 0.945, and tick 16 gives 0.84 * 1.2 = 1.008, cut to 1.
    const double opacity = std::min(colourTransform[18] * 1.2, 1.0);
    screenEntity->image = image;
    updateLoadingDisplay(a);
    screenEntity->alpha = opacity;
    for (auto& s : displaySprites) s->alpha = opacity;
}

// At least 1 while fading out, so 0 is kept for "no fade-out under way". A fade of duration 0
// reports 1, for the one update it still needs.
int FaderBlackout::ticksLeft() const {
    if (state != FADING_OUT) return 0;
    return std::max(fadeDuration - fadeElapsed, 1);
}

// Tints the image createText returns, not the previously tinted one, so one level is not applied
// on top of another.
void FaderBlackout::updateLoadingDisplay(int alpha) {
    alpha = std::clamp(alpha, 0, 255);
    loadingEntity->image = tools::ImageManager::createText("Loading", "", 0xFFFFFF, 16);
    std::vector<double> m(20, 0.0);
    m[0] = m[6] = m[12] = 1;
    m[18] = alpha / 255.0;
    loadingEntity->image = tinted(loadingEntity->image, m);
}

void FaderBlackout::setLoading() {
    updateLoadingDisplay(0);
    loadingEntity->hidden = false;
}

// With the count back at 0, the next fader is again treated as the first and gets its sprites
// coloured 0.
void FaderBlackout::reset() {
    creationCount = 0;
    staticImage = nullptr;
    lastDisplayString.clear();
}
CORE_RESET(FaderBlackout::reset);

CORE_REGISTER(FaderBlackout) {
    b.field("state", &FaderBlackout::state);
    b.field("fadeDuration", &FaderBlackout::fadeDuration);
    b.field("fadeElapsed", &FaderBlackout::fadeElapsed);
    b.field("colourTransform", &FaderBlackout::colourTransform);
    b.field("screenEntity", &FaderBlackout::screenEntity);
    b.field("image", &FaderBlackout::image);
    b.field("loadingEntity", &FaderBlackout::loadingEntity);
    b.field("loadingDisplay", &FaderBlackout::loadingDisplay);
    b.field("colour", &FaderBlackout::colour);
    b.field("displaySprites", &FaderBlackout::displaySprites);
    b.field("textDisplay", &FaderBlackout::textDisplay);
    b.field("textSize", &FaderBlackout::textSize);
    b.field("set", &FaderBlackout::set);
    b.readOnlyStaticField("creationCount", &FaderBlackout::creationCount);
    b.readOnlyStaticField("staticImage", &FaderBlackout::staticImage);
}

}  // namespace qor
