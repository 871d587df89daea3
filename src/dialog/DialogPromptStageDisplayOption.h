#pragma once
// Draws one answer of a prompt stage as a button: the wide sentence backing, the answer's
// icon, its label and price, and while the mouse is over it the chance of success and the
// factors that make it. A prompt greys out an answer the player cannot afford with
// disableOption, and the prompt panel skips it then.

#include <memory>
#include <string>
#include <vector>

#include "qor/game/Entity.h"

namespace dialog {

class DialogPromptOption;

class DialogPromptStageDisplayOption : public qor::game::Entity {
public:
    CORE_CLASS(DialogPromptStageDisplayOption, "dialog.DialogPromptStageDisplayOption", qor::game::Entity)

    static constexpr int DISABLED_COLOUR = static_cast<int>(0xFF696969u);

    static std::shared_ptr<DialogPromptStageDisplayOption> create(const std::shared_ptr<DialogPromptOption>& option);
    void construct(const std::shared_ptr<DialogPromptOption>& option = nullptr);

    std::vector<Ptr> factors;
    Ptr icon;
    Ptr text;
    Ptr priceDisplay;
    std::vector<Ptr> mOverChildren;
    std::shared_ptr<DialogPromptOption> opt;
    bool overrideSuccess = false;
    bool overrideSuccessValue = false;

    void _update() override;
    virtual void disableOption();
    virtual void enableOption();
    virtual void createFactor(const std::string& name, int level);

    bool enabled() const;
    // The name the prompt panel knows the answer by.
    std::string optionName() const;

private:
    Ptr overText(const std::string& text, int size, double x, double y);
    void restyle(int colour, double iconBrightness);
};

}  // namespace dialog
