/*
 * Creates a fighter that loads its pictures under the name "bomber".
 */
#include "battle/Bomber.h"

namespace battle {

std::shared_ptr<Bomber> Bomber::create() {
    auto b = std::make_shared<Bomber>();
    b->construct();
    return b;
}

void Bomber::setupImages() { loadImages("bomber"); }

CORE_REGISTER(Bomber) {}

}  // namespace battle
