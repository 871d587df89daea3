/*
 * Draws a faction icon followed by a row of stars, one for each wanted level. wantedStars holds
 * the display itself as its first entry and the stars after it, so a list of n entries shows level
 * n - 1. _update() asks the player for the level, and updateFactionDisplay() adds or removes stars
 * at the end of the row until it fits.
 */
#include "gui/WantedLevelDisplay.h"

#include <string>

#include "base/WorldData.h"
#include "definitions/character/PlayerDefinition.h"
#include "definitions/factions/FactionDefinition.h"
#include "qor/Config.h"
#include "qor/resource/Resources.h"

namespace gui {

using qor::game::Entity;
using qor::resource::Resources;

std::shared_ptr<WantedLevelDisplay> WantedLevelDisplay::create() {
    auto display = std::make_shared<WantedLevelDisplay>();
    display->construct();
    return display;
}

void WantedLevelDisplay::construct() {
    Entity::construct();
    // The player is taken once, here; a later change of the world's player is not followed.
    if (const auto world = base::WorldData::getSingleton()) player = world->player;
    // The display heads its own row without owning itself: an owning entry would keep it
    // alive after its scene lets it go.
    wantedStars = {std::shared_ptr<Entity>(std::shared_ptr<Entity>(), this)};
}

std::shared_ptr<qor::flash::display::Image> WantedLevelDisplay::getFactionDisplay(int faction) {
    // Picture names count from one, so faction 0 uses "mini_factionicon1.png".
    return Resources::getImage("mini_factionicon" + std::to_string(faction + 1) + ".png");
}

void WantedLevelDisplay::_init() {
    setIsScreenCoordinates(true);
    setImage(getFactionDisplay(definitions::factions::FactionDefinition::FACTION_BOUNTY_HUNTERS));
    setLayerByName("gui2");
    setHandleX(-1);
    setHandleY(1);
    position->x = 121;
    position->y = qor::Config::gameWindowHeight - 38;
}

void WantedLevelDisplay::_update() {
    if (player) updateFactionDisplay(player->quantizeWantedLevel(), wantedStars);
}

void WantedLevelDisplay::updateFactionDisplay(int level, Stars& stars) {
    // Two entries mean one star shown; level 3 then adds two more.
    const int shown = static_cast<int>(stars.size()) - 1;
    if (level < shown) reduceFactionDisplay(level, stars);
    else if (level > shown) growFactionDisplay(level, stars);
}

// Each star starts where the previous entry's picture ends; they are not children, so they
// stay where they were put.
void WantedLevelDisplay::growFactionDisplay(int level, Stars& stars) {
    while (static_cast<int>(stars.size()) < level + 1) {
        // A reference into stars, so it is read only before push_back(), which may move the
        // entries.
        const auto& last = stars.back();
        auto star = Entity::create();
        star->setIsScreenCoordinates(true);
        star->setImage(Resources::getImage("wanted_level.png"));
        star->setLayerByName("gui2");
        star->setHandleX(-1);
        star->setHandleY(1);
        star->position->y = last->position->y;
        star->position->x = last->position->x + last->getWidth();
        star->scaleX = scaleX;
        star->scaleY = scaleY;
        stars.push_back(star);
    }
}

void WantedLevelDisplay::reduceFactionDisplay(int level, Stars& stars) {
    // The second test keeps the display's own entry in the list even for a negative level.
    while (static_cast<int>(stars.size()) > level + 1 && stars.size() > 1) {
        // Copied, since pop_back() destroys the entry before remove() is called.
        const auto star = stars.back();
        stars.pop_back();
        star->remove();
    }
}

CORE_REGISTER(WantedLevelDisplay) { b.field("player", &WantedLevelDisplay::player); }

}  // namespace gui
