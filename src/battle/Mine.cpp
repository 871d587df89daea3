#include "battle/Mine.h"

#include "qor/flash/display/Image.h"

namespace battle {

std::shared_ptr<Mine> Mine::create() {
    auto mine = std::make_shared<Mine>();
    mine->construct();
    return mine;
}

CORE_FIELDS(Mine, endX, endY, anim, litFrame, damage, actLikeBomb, nearbyDistance)

}  // namespace battle
