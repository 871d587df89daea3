/*
 * Books earned experience and shows it as a rising label; the booking happens in construct, so
 * each counter made with a nonzero amount pays out once.
 */
#include "gui/ExperienceCounter.h"

#include "base/WorldData.h"
#include "definitions/character/PlayerDefinition.h"
#include "qor/game/EntityHelper.h"

namespace gui {

std::shared_ptr<ExperienceCounter> ExperienceCounter::create(int xp) {
    auto counter = std::make_shared<ExperienceCounter>();
    counter->construct(xp);
    return counter;
}

void ExperienceCounter::construct(int amount) {
    Entity::construct();
    xp = amount;
    if (const auto world = base::WorldData::getSingleton(); world && world->player && amount != 0)
        world->player->addExperience(amount);
    setLayerByName("gui7");
    setIsScreenCoordinates(true);
    getHelper()->setText("+" + std::to_string(amount) + " XP", 14, static_cast<int>(COLOUR));
}

void ExperienceCounter::_update() {
    position->y -= RISE;
    const int left = LIFE_TICKS - internalTicks;
    // Fading starts in the last 40 ticks: at tick 80, 20 are left and alpha is 0.5; at tick 100
    // the counter removes itself.
    if (left < FADE_TICKS) setAlpha(left > 0 ? static_cast<double>(left) / FADE_TICKS : 0);
    if (left <= 0) remove();
}

CORE_FIELDS(ExperienceCounter, xp)

}  // namespace gui
