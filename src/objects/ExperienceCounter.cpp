#include "objects/ExperienceCounter.h"

#include <algorithm>
#include <string>

#include "base/WorldData.h"
#include "definitions/character/PlayerDefinition.h"
#include "qor/Config.h"
#include "qor/flash/display/View.h"
#include "qor/font/PrintedBitmapFont.h"
#include "qor/game/EntityHelper.h"
#include "qor/game/Scene.h"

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
    keepInView();
    settle();
    if (internalTicks <= HOLD_TICKS) return;
    setAlpha(alpha - 0.01);
    if (alpha <= 0) remove();
}

// A ship that breaks up at the edge of the field, or high above the player, would carry its
// counter out of the view as it rises: the counter stops at the view's edges, whole.
void ExperienceCounter::keepInView() {
    if (!pbf) return;
    double cx = 0, cy = 0;
    if (const auto s = getScene(); s && s->view && s->view->camera && !getIsScreenCoordinates()) {
        cx = s->view->camera->x;
        cy = s->view->camera->y;
    }
    // The glyphs as drawn around the counter's place, not the line they were laid out on.
    const auto ink = pbf->ink();
    const double left = ink.left + pbf->childOffsetX, right = ink.right + pbf->childOffsetX;
    const double top = ink.top + pbf->childOffsetY, bottom = ink.bottom + pbf->childOffsetY;
    const double W = qor::Config::gameWindowWidth, H = qor::Config::gameWindowHeight;
    position->x = std::clamp(position->x, cx - left, std::max(cx - left, cx + W - right));
    position->y = std::clamp(position->y, cy - top, std::max(cy - top, cy + H - bottom));
}

CORE_FIELDS(ExperienceCounter, xp)

}  // namespace objects
