/*
 * Scatters dust specks over the window and slides them against the camera, wrapping them round so
 * that a few specks fill an endless field. Construction picks a random picture, anchor and
 * parallax; each update derives the position afresh from these and the camera, so no error builds
 * up.
 */
#include "objects/SpaceDust.h"

#include "core/PlainRandom.h"
#include "qor/Config.h"
#include "qor/flash/display/View.h"
#include "qor/game/Scene.h"
#include "qor/resource/Resources.h"
#include "qor/tools/Random.h"

namespace objects {

std::shared_ptr<SpaceDust> SpaceDust::create() {
    auto dust = std::make_shared<SpaceDust>();
    dust->construct();
    return dust;
}

void SpaceDust::construct() {
    qor::game::Entity::construct();
    const auto frames = qor::resource::Resources::getImageArray("spacedust.png");
    setLayerByName("AfterPlayer");
    if (frames)
        setImage((*frames)[static_cast<std::size_t>(
            qor::tools::Random::randInt(0, static_cast<int>(frames->size()) - 1))]);
    anchorX = core::PlainRandom::next() * qor::Config::gameWindowWidth;
    anchorY = core::PlainRandom::next() * qor::Config::gameWindowHeight;
    parallax = 1 + core::PlainRandom::next() * 5;
}

void SpaceDust::_update() {
    const auto s = getScene();
    // Without a scene, view or camera the speck is placed as if the camera stood at zero.
    const double cx = s && s->view && s->view->camera ? s->view->camera->x : 0;
    const double cy = s && s->view && s->view->camera ? s->view->camera->y : 0;
    const double W = qor::Config::gameWindowWidth;
    // The camera's own movement adds to this shift: with parallax 3, a camera step of 10 moves the
    // speck 30 back in the world and 40 on the screen.
    double x = anchorX - cx * parallax;
    double y = anchorY - cy * parallax;
    while (x - cx < -MARGIN) x += W + 2 * MARGIN;
    while (x - cx > W + MARGIN) x -= W + 2 * MARGIN;
    while (y - cy < -MARGIN) y += BAND_HEIGHT;
    while (y - cy > BAND_HEIGHT - MARGIN) y -= BAND_HEIGHT;
    position->x = x;
    position->y = y;
}

CORE_FIELDS(SpaceDust, anchorX, anchorY, parallax)

}  // namespace objects
