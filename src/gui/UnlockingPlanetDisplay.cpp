/*
 * Follows the unlock named in the player's record and shows its progress on two bars. _update()
 * compares the record's destination with destinationId, tears down a stale display through reset()
 * and builds a new one through setDestinationId(), which looks for the planet's icon and calls
 * initialiseDisplay(). After that, progress, countdown and reach are refreshed on each update
 * until the unlock is complete. The planet's bar and caption depend on finding the icon; the
 * global bar does not.
 */
#include "gui/UnlockingPlanetDisplay.h"

#include <algorithm>

#include "base/WorldData.h"
#include "definitions/character/PlayerDefinition.h"
#include "galaxy/PlanetIcon.h"
#include "screens/Bar.h"
#include "qor/game/EntityHelper.h"
#include "qor/game/EntityManager.h"
#include "qor/game/Scene.h"
#include "qor/tools/HumanReadable.h"

namespace gui {

using definitions::character::PlayerDefinition;

namespace {

constexpr int UNLOCK_WHITE = static_cast<int>(0xFFFFFFFFu);
constexpr int UNLOCK_RED = static_cast<int>(0xFFFF0000u);

// Levels below 1 are worded as 1: level 0 gives "Nav Level 1".
std::string unlockLevelText(const std::string& words, int level) { return words + std::to_string(std::max(1, level)); }

}  // namespace

std::shared_ptr<UnlockingPlanetDisplay> UnlockingPlanetDisplay::create() {
    auto d = std::make_shared<UnlockingPlanetDisplay>();
    d->construct();
    return d;
}

void UnlockingPlanetDisplay::construct() {
    GalaxyEntity::construct();
    worldData = base::WorldData::_singleton;
}

void UnlockingPlanetDisplay::setDestinationId(const std::string& id) {
    reset();
    destinationId = id;
    // Without a match planet stays null from reset(), and initialiseDisplay() then makes just the
    // global bar.
    if (const auto scene = galaxy(); scene && scene->entities) {
        for (const auto& e : *scene->entities->every<galaxy::PlanetIcon>()) {
            auto icon = std::static_pointer_cast<galaxy::PlanetIcon>(e);
            if (icon->getUniqueId() != destinationId) continue;
            planet = icon;
            break;
        }
    }
    initialiseDisplay();
}

void UnlockingPlanetDisplay::initialiseDisplay() {
    if (planet) {
        bar = screens::Bar::create(screens::Bar::DEFAULT_BACKING, screens::Bar::DEFAULT_FRONT, LAYER);
        bar->position->x = planet->position->x;
        bar->position->y = planet->position->y - planet->getHeight() / 2;
        bar->setIsScreenCoordinates(false);
        if (planet->dockLocationDefinition) {
            textDisplay = Entity::create();
            const int level = worldData && worldData->player ? worldData->player->unlockSkill : 1;
            textDisplay->getHelper()->setText(unlockLevelText("Nav Level ", level), CAPTION_SIZE, UNLOCK_WHITE);
            textDisplay->setLayerByName(LAYER);
            textDisplay->position->x = bar->position->x;
            textDisplay->position->y = bar->position->y - CAPTION_ABOVE;
            bar->setInnerTag("0:00");
        }
    }
    globalBar = screens::Bar::create(screens::Bar::DEFAULT_BACKING, screens::Bar::DEFAULT_FRONT, LAYER);
    globalBar->scaleX = globalBar->scaleY = GLOBAL_BAR_SCALE;
    globalBar->position->x = GLOBAL_BAR_X;
    globalBar->position->y = GLOBAL_BAR_Y;
}

void UnlockingPlanetDisplay::reset() {
    planet = nullptr;
    destinationId.clear();
    if (bar) bar->remove();
    bar = nullptr;
    if (textDisplay) textDisplay->remove();
    textDisplay = nullptr;
    if (globalBar) globalBar->remove();
    globalBar = nullptr;
}

void UnlockingPlanetDisplay::_update() {
    const auto player = worldData ? worldData->player : nullptr;
    // With no player, wanted is empty, which clears destinationId and returns before player is
    // dereferenced below.
    const std::string wanted = player ? player->unlockingDestinationData : "";
    if (destinationId != wanted) reset();
    if (destinationId.empty() && !wanted.empty()) setDestinationId(wanted);
    if (destinationId.empty()) return;
    // An unlock of no length counts as done.
    const double progress = player->unlockAge > 0 ? static_cast<double>(player->unlockProgress) / player->unlockAge : 1;
    // Both figures are in ticks: 450 done of 1800 gives a progress of 0.25 and 1350 remaining.
    const int remaining = player->unlockAge - player->unlockProgress;
    const int level = player->unlockSkill;
    // A skill list too short to hold Navigation counts as skill 0.
    const int navigation = player->skills.size() > PlayerDefinition::SKILL_NAVIGATION
                               ? player->skills[PlayerDefinition::SKILL_NAVIGATION]
                               : 0;
    if (globalBar) {
        // With Navigation 2 the limit is 5: level 5 keeps the bar shown, level 6 hides it.
        if (level > navigation + SKILL_REACH) globalBar->hide();
        else globalBar->show();
    }
    if (bar) showPlanetBar(level, remaining, navigation);
    // Checked before setProgress() because reset() drops both bars. It also empties destinationId,
    // so the next update builds afresh if the record still names a destination.
    if (progress >= 1) {
        reset();
        return;
    }
    if (bar) bar->setProgress(progress);
    if (globalBar) globalBar->setProgress(progress);
    updateGalaxyVisibility();
}

// The planet's bar fades with the planet's no-travel sign; a planet without one (reachable
// from the start, or already revealed) lends its own alpha.
void UnlockingPlanetDisplay::showPlanetBar(int level, int remaining, int navigation) {
    // planet needs no check here: the bar is made only when planet is set, and reset() clears both
    // together.
    const double overlay = planet->noTravelEntity ? planet->noTravelEntity->alpha : planet->alpha;
    bar->setAlpha(overlay);
    bar->setInnerTag(qor::tools::HumanReadable::timeSecondsFromTicks(remaining) + "s");
    bar->show();
    if (textDisplay) {
        textDisplay->setAlpha(overlay);
        textDisplay->show();
    }
    // Beyond reach the steps above are partly undone: the bar is hidden again, while the caption
    // stays visible and turns red with the required level.
    if (level <= navigation + SKILL_REACH) return;
    if (textDisplay) textDisplay->getHelper()->setText(unlockLevelText("Requires Nav Level ", level), CAPTION_SIZE, UNLOCK_RED);
    bar->setInnerTag("Level Up Navigation");
    bar->hide();
}

void UnlockingPlanetDisplay::_remove() {
    reset();
    GalaxyEntity::_remove();
}

// Unlike reset(), this lets go of the entities without calling remove() on them.
void UnlockingPlanetDisplay::cleanUp() {
    GalaxyEntity::cleanUp();
    planet = nullptr;
    bar = globalBar = nullptr;
    textDisplay = nullptr;
}

CORE_FIELDS(UnlockingPlanetDisplay, worldData, destinationId, planet, bar, globalBar, textDisplay)

}  // namespace gui
