/*
 * Builds a pop-up panel from one entity with an icon and two lines of text as children, then moves
 * it by its own tick count. _init settles a free row first, because the panel's height on the
 * screen is worked out from it. After that _update changes only x, and in the end removes the
 * panel.
 */
#include "qor/achievements/AchievementDisplay.h"

#include "qor/game/EntityHelper.h"
#include "qor/game/EntityManager.h"
#include "qor/game/Scene.h"
#include "qor/resource/Resources.h"
#include "qor/tools/Interpolation.h"

namespace qor::achievements {

using tools::Interpolation;

std::shared_ptr<AchievementDisplay> AchievementDisplay::create() {
    auto d = std::make_shared<AchievementDisplay>();
    d->construct();
    return d;
}

// This pop-up passes over itself, since _init asks about its own positionY and a match with itself
// would keep that loop running for ever. Without a scene the row counts as free.
bool AchievementDisplay::achievementInSlot(int row) {
    const auto s = getScene();
    if (!s) return false;
    for (const auto& e : *s->entities->every<AchievementDisplay>()) {
        if (e.get() == this || e->_removed) continue;
        if (std::static_pointer_cast<AchievementDisplay>(e)->positionY == row) return true;
    }
    return false;
}

void AchievementDisplay::label(const std::string& text, double offsetY) {
    auto t = Entity::create();
    t->getHelper()->setText(text, 24, 0xFFFFFF);
    t->setHandleX(-1);
    t->setLayerByName(LAYER);
    addChild(t, -100, offsetY);
}

void AchievementDisplay::_init() {
    while (achievementInSlot(positionY)) ++positionY;
    setImage(resource::Resources::getImage("achievement-container.png"));
    setIsScreenCoordinates(true);
    // Row 2 gives 109 + 104 * 2 = 317.
    position->y = achievementY + ROW_HEIGHT * positionY;
    setLayerByName(LAYER);
    auto icon = Entity::create();
    icon->setImage(resource::Resources::getImage(bonus + ".png"));
    icon->scaleX = icon->scaleY = 0.75;
    icon->setLayerByName(LAYER);
    addChild(icon, -128, 5);
    label(bonusReadable, 18);
    label("New Achievement:", -6);
}

void AchievementDisplay::_update() {
    Entity::_update();
    const int t = internalTicks;
    if (t < SLIDE_TICKS) position->x = Interpolation::sqrtInterpolateLock(OFF_SCREEN, achievementX, t / 100.0);
    if (t > length)
        position->x = Interpolation::squareInterpolateLock(achievementX, OFF_SCREEN, (t - length) / 100.0);
    // The slide-out takes ticks 401 to 500, so the panel goes at tick 501.
    if (t > length + SLIDE_TICKS) remove();
}

CORE_REGISTER(AchievementDisplay) { CORE_ADD_FIELDS(AchievementDisplay, positionY, bonus, bonusReadable) }

}  // namespace qor::achievements
