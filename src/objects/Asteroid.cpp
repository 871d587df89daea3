/*
 * Sends an asteroid that has left the view on the left back in from the right, then lets the
 * actor's step move it.
 */
#include "objects/Asteroid.h"

#include <cmath>

#include "core/PlainRandom.h"
#include "qor/Config.h"
#include "qor/flash/display/View.h"
#include "qor/game/Scene.h"

namespace objects {

std::shared_ptr<Asteroid> Asteroid::create() {
    auto asteroid = std::make_shared<Asteroid>();
    asteroid->construct();
    return asteroid;
}

void Asteroid::_update() {
    const auto s = getScene();
    const double cameraX = s && s->view && s->view->camera ? s->view->camera->x : 0;
    const double width = getWidth() * std::fabs(scaleX);
    if (cameraX - 0.75 * width > position->x) {
        position->x = cameraX + qor::Config::gameWindowWidth + 0.75 * width;
        position->y = core::PlainRandom::next() * 600;
    }
    // Set before Actor::_update adds dy to the position. Only front-plane asteroids get it: a dx
    // of -6 gives a dy of -0.5.
    if (depth == 1) dy = dx / 12;
    Actor::_update();
}

CORE_REGISTER(Asteroid) {}

}  // namespace objects
