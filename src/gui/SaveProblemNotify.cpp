#include "gui/SaveProblemNotify.h"

#include <cstdio>

#include "dialog/DialogPromptStageDisplay.h"
#include "dialog/DialogPromptStageDisplayOption.h"
#include "dialog/DialogPromptStageDisplayTalk.h"
#include "gui/QuitToMenu.h"
#include "qor/Machine.h"

namespace gui {

std::shared_ptr<SaveProblemNotify> SaveProblemNotify::create(const std::string& title, const std::string& message,
                                                             const std::string& okLabel,
                                                             const std::string& otherLabel) {
    auto notice = std::make_shared<SaveProblemNotify>();
    // The title is asked while the notice is made, so the wording goes in first.
    notice->heading = title;
    notice->message = message;
    notice->okLabel = okLabel;
    notice->otherLabel = otherLabel;
    // The notice joins the scene being updated; its backing is chosen while it is made.
    notice->inMainMenu = QuitToMenu::isMainMenu(qor::Machine::currentlyUpdatingScene.get());
    notice->construct();
    // The terminal is told what the screen tells, in the same words, once: a player who
    // started the game from one reads it there too.
    std::fprintf(stderr, "%s: %s\n", title.c_str(), message.c_str());
    return notice;
}

void SaveProblemNotify::_init() {
    Notify::_init();
    // In the main menu the logo covers the top of the screen: the notice goes below it.
    if (display && inMainMenu) {
        for (const auto& talk : display->talkDisplay) talk->position->y += MENU_SHIFT_DOWN;
        for (const auto& option : display->optionDisplay) option->position->y += MENU_SHIFT_DOWN;
    }
}

std::string SaveProblemNotify::getConceptBackingName() const {
    return inMainMenu ? Notify::getConceptBackingName() : "";
}

std::string SaveProblemNotify::getBackingName() const { return inMainMenu ? Notify::getBackingName() : ""; }

void SaveProblemNotify::_okHit() {
    if (onOk) onOk();
}

void SaveProblemNotify::_otherHit() {
    if (onOther) onOther();
}

CORE_REGISTER(SaveProblemNotify) { CORE_ADD_FIELDS(SaveProblemNotify, heading, message, okLabel, otherLabel) }

}  // namespace gui
