#include "objects/ExperienceCounter.h"

#include <string>

#include "base/WorldData.h"
#include "definitions/character/PlayerDefinition.h"
#include "qor/game/EntityHelper.h"

namespace objects {

std::shared_ptr<ExperienceCounter> ExperienceCounter::create(int amount) {
    auto counter = std::make_shared<ExperienceCounter>();
    counter->construct(amount);
    return counter;
}

void ExperienceCounter::construct(int amount) {
    qor::game::Entity::construct();
    xp = amount;
    setLayerByName("gui7");
    std::string text = "+";
    text += std::to_string(xp);
    text += " XP";
    getHelper()->setText(text, 14, static_cast<int>(0xFF00D8FFu));
    const auto world = base::WorldData::getSingleton();
    if (world && world->player) world->player->addExperience(xp);
}

void ExperienceCounter::_update() {
    position->y -= 0.5;
    if (internalTicks <= HOLD_TICKS) return;
    setAlpha(alpha - 0.01);
    if (alpha <= 0) remove();
}

CORE_FIELDS(ExperienceCounter, xp)

}  // namespace objects
