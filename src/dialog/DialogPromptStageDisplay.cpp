/*
 * Lays a stage out from top to bottom. The talk items are placed first, because the buttons need
 * the last box's lower edge and the outcome of any roll found among them. The buttons then get
 * their fades and places, and close or _remove takes everything down again.
 */
#include "dialog/DialogPromptStageDisplay.h"

#include "dialog/DialogPromptLootNotify.h"
#include "dialog/DialogPromptRandomChance.h"
#include "dialog/DialogPromptStage.h"
#include "dialog/DialogPromptStageDisplayLoot.h"
#include "dialog/DialogPromptStageDisplayOption.h"
#include "qor/Config.h"
#include "qor/game/EntityGUIHelper.h"

namespace dialog {

std::shared_ptr<DialogPromptStageDisplay> DialogPromptStageDisplay::create(const std::shared_ptr<DialogPromptStage>& stage,
                                                                           bool first) {
    auto display = std::make_shared<DialogPromptStageDisplay>();
    display->construct(stage, first);
    return display;
}

void DialogPromptStageDisplay::construct(const std::shared_ptr<DialogPromptStage>& stage, bool first) {
    Entity::construct();
    talkDisplay.clear();
    optionDisplay.clear();
    // Without a stage the display stays empty, and closing it is still valid.
    if (!stage) return;
    const double w = qor::Config::gameWindowWidth;
    bool chance = false;
    bool chanceResult = false;
    double lowerEdge = 0;
    for (const auto& item : stage->talk) {
        if (auto roll = std::dynamic_pointer_cast<DialogPromptRandomChance>(item)) {
            chance = true;
            // The same strict comparison as in the option, so an equal roll fails here too. The
            // roll gets no box from this loop.
            chanceResult = roll->rolla < roll->rollb;
            continue;
        }
        std::shared_ptr<DialogPromptStageDisplayTalk> talk;
        if (std::dynamic_pointer_cast<DialogPromptLootNotify>(item))
            talk = DialogPromptStageDisplayLoot::create(item);
        else
            talk = DialogPromptStageDisplayTalk::create(item);
        talkDisplay.push_back(talk);
        talk->position->x = w / 2 + (item->character ? 40 : 0);
        // Positions are centres: a box 100 high sits at 80 and spans 30 to 130.
        talk->position->y = talk->getHeight() / 2 + TOP;
        talk->keepTextClearOfPortrait();
        // Each box overwrites the edge, so the last one counts, even if an earlier box is taller.
        lowerEdge = talk->position->y + talk->getHeight() / 2;
    }
    const int n = static_cast<int>(stage->options.size());
    for (int k = 0; k < n; ++k) {
        auto option = DialogPromptStageDisplayOption::create(stage->options[k]);
        auto gui = option->getGUIHelper();
        if (!first) gui->fadeInDelay(LATER_STAGE_DELAY);
        gui->fadeAlpha();
        gui->fadeIn(5 * k, 0.05, 5 * n);
        gui->fadeSlide(w, 0);
        optionDisplay.push_back(option);
        option->position->x = w / 2;
        // With the edge at 130 and buttons 40 high, the first is centred at 170 and the second at
        // 240.
        option->position->y = option->getHeight() / 2 + lowerEdge + OPTION_GAP + OPTION_SPACING * k;
        if (chance) {
            option->overrideSuccess = true;
            option->overrideSuccessValue = chanceResult;
        }
    }
}

void DialogPromptStageDisplay::close() {
    for (const auto& option : optionDisplay) option->getGUIHelper()->fadeOut();
    // The list is emptied before remove so that _remove finds no buttons to take away while they
    // are still fading out.
    optionDisplay.clear();
    remove();
}

// Removal without close takes the buttons away along with the boxes, with no fade.
void DialogPromptStageDisplay::_remove() {
    for (const auto& talk : talkDisplay) talk->remove();
    for (const auto& option : optionDisplay) option->remove();
}

CORE_FIELDS(DialogPromptStageDisplay, talkDisplay, optionDisplay)

}  // namespace dialog
