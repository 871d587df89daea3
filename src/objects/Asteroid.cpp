#include "objects/Asteroid.h"

namespace objects {

std::shared_ptr<Asteroid> Asteroid::create() {
    auto asteroid = std::make_shared<Asteroid>();
    asteroid->construct();
    return asteroid;
}

CORE_REGISTER(Asteroid) {}

}  // namespace objects
