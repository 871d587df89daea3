/*
 * Opens with a sting, puts the player's current level in its title and lets its second button lead
 * on to the player's tab.
 */
#include "gui/LevelUpNotify.h"

#include "base/WorldData.h"
#include "definitions/character/PlayerDefinition.h"
#include "dialog/PromptMapView.h"
#include "gui/PlayerUserInterface.h"
#include "qor/audio/GameSound.h"
#include "qor/game/Scene.h"

namespace gui {

std::shared_ptr<LevelUpNotify> LevelUpNotify::create() {
    auto notice = std::make_shared<LevelUpNotify>();
    notice->construct();
    return notice;
}

void LevelUpNotify::_init() {
    Notify::_init();
    qor::audio::GameSound::playSound("sting-levelup.mp3");
}

std::string LevelUpNotify::getTitle() {
    const auto world = base::WorldData::getSingleton();
    // Without a world or a player the title falls back to level 1.
    const int level = world && world->player ? world->player->level : 1;
    return "Level " + std::to_string(level) + " Reached!";
}

// Gone at once (the base's own removal follows and finishes the fade it would start).
void LevelUpNotify::_otherHit() {
    remove();
    // The cast gives null when the scene has no display of this type; the notice then just closes.
    const auto display = std::dynamic_pointer_cast<PlayerUserInterface>(dialog::PromptMapView::installed().display(getScene()));
    if (display) display->setActiveTabByName("Player");
}

CORE_REGISTER(LevelUpNotify) {}

}  // namespace gui
