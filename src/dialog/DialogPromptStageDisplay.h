#pragma once
// Turns one prompt stage into entities: a text box per talk item (all with the same top
// edge), then the answer buttons below the last box, 70 apart, sliding in one after another.
// A stage that carries a chance roll makes every answer report the roll's outcome.

#include <memory>
#include <vector>

#include "qor/game/Entity.h"

namespace dialog {

class DialogPromptStage;
class DialogPromptStageDisplayTalk;
class DialogPromptStageDisplayOption;

class DialogPromptStageDisplay : public qor::game::Entity {
public:
    CORE_CLASS(DialogPromptStageDisplay, "dialog.DialogPromptStageDisplay", qor::game::Entity)

    static constexpr int TOP = 30;             // the boxes' top edge
    static constexpr int OPTION_GAP = 20;      // between the last box and the first answer
    static constexpr int OPTION_SPACING = 70;
    static constexpr int LATER_STAGE_DELAY = 50;  // the old answers fade out first

    static std::shared_ptr<DialogPromptStageDisplay> create(const std::shared_ptr<DialogPromptStage>& stage,
                                                            bool first);
    void construct(const std::shared_ptr<DialogPromptStage>& stage = nullptr, bool first = false);

    std::vector<std::shared_ptr<DialogPromptStageDisplayTalk>> talkDisplay;
    std::vector<std::shared_ptr<DialogPromptStageDisplayOption>> optionDisplay;

    void _remove() override;
    // The answers fade out; the boxes go at once.
    virtual void close();
};

}  // namespace dialog
