/*
 * Asks before a profile is deleted and carries out the answer: both answers close the prompt and
 * open a new SelectProfileMenu, and the confirming one first erases the profile from the running
 * MainMenu's list.
 */
#include "menu/DeleteProfileMenu.h"

#include <algorithm>

#include "definitions/character/PlayerDefinition.h"
#include "dialog/DialogPromptStageDisplay.h"
#include "dialog/DialogPromptStageDisplayOption.h"
#include "dialog/DialogPromptStageDisplayTalk.h"
#include "menu/MainMenu.h"
#include "menu/SelectProfileMenu.h"

namespace menu {

std::shared_ptr<DeleteProfileMenu> DeleteProfileMenu::create(
    const std::shared_ptr<definitions::character::PlayerDefinition>& profile) {
    auto prompt = std::make_shared<DeleteProfileMenu>();
    prompt->construct();
    prompt->profile = profile;
    return prompt;
}

std::string DeleteProfileMenu::text() {
    return "Are you sure you want to delete this profile: " + (profile ? profile->name : std::string());
}

void DeleteProfileMenu::_init() {
    // The base goes first, because the shift is added to whatever positions it leaves.
    Notify::_init();
    if (display) {
        for (const auto& talk : display->talkDisplay) talk->position->y += SHIFT_DOWN;
        for (const auto& option : display->optionDisplay) option->position->y += SHIFT_DOWN;
    }
}

void DeleteProfileMenu::_okHit() {
    if (const auto menu = MainMenu::current()) {
        auto& list = menu->profiles();
        // Shared pointers compare by identity, so of two profiles with the same name the chosen
        // one goes. A profile that is not in the list changes nothing.
        const auto found = std::find(list.begin(), list.end(), profile);
        if (found != list.end()) list.erase(found);
    }
    remove();
    SelectProfileMenu::create();
}

void DeleteProfileMenu::_otherHit() {
    remove();
    SelectProfileMenu::create();
}

CORE_REGISTER(DeleteProfileMenu) { CORE_ADD_FIELDS(DeleteProfileMenu, profile) }

}  // namespace menu
