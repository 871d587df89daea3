#pragma once
// The modal prompt on which every prompt of the game is built: a box with a full-screen
// picture behind it, a talk section (title, icon, speaker, text), answer buttons and
// optionally the speaker's portrait. It takes its scene's input while it is open and records
// which answer was hit; the class that owns the prompt reads that record and decides what
// happens. An answer that is a gamble shows its roll first and counts once the player has
// clicked through it.
//
// Its creator makes it, then sets what it needs (character, texts) before its first update,
// which builds the first stage (_init). The owner asks hit in its own step after the base
// step, and moves on with createStage, addTalk/addOption and setStage, or closes with remove.

#include <memory>
#include <string>
#include <vector>

#include "qor/game/Entity.h"

namespace definitions::character {
class CharacterDefinition;
}
namespace dialog {

class DialogPromptOption;
class DialogPromptStage;
class Portrait;
class DialogPromptStageDisplay;
class DialogPromptStageDisplayChance;
class DialogPromptStageDisplayOption;

class DialogPrompt : public qor::game::Entity {
public:
    CORE_CLASS(DialogPrompt, "dialog.DialogPrompt", qor::game::Entity)

    using Character = std::shared_ptr<definitions::character::CharacterDefinition>;
    using ImagePtr = std::shared_ptr<qor::flash::display::Image>;
    using OptionDisplay = std::shared_ptr<DialogPromptStageDisplayOption>;

    static constexpr double FADE_SPEED = 0.04;
    static constexpr int ROLL_Y = 400;
    static constexpr int ROLL_DELAY = 50;

    static std::shared_ptr<DialogPrompt> create();
    void construct();

    std::shared_ptr<DialogPromptStage> current;
    std::shared_ptr<DialogPromptStageDisplay> display;
    Character character;
    std::shared_ptr<Portrait> portrait;
    std::string title = "Attacked";
    ImagePtr titleIcon;
    std::string defaultText;
    Ptr conceptBacking;
    bool removing = false;
    std::string overrideIcon;
    std::shared_ptr<DialogPromptOption> lastHit;
    bool lastHitSuccessful = false;
    std::string lastHitName;
    std::shared_ptr<DialogPromptStageDisplayChance> hitQueue;
    std::shared_ptr<DialogPromptStageDisplayChance> randomChoiceDisplay;

    void _init() override;
    void _update() override;
    // The first call fades the prompt out and gives the input back; the second (the fade's
    // end) removes it.
    void remove(bool runHooks = true) override;
    void _remove() override;

    virtual std::string getConceptBackingName() const { return "insideship_backing.png"; }
    virtual std::string getBackingName() const { return "hexbacking.png"; }
    virtual std::string getPortraitName() const { return ""; }
    virtual std::string getTitleIcon() const { return "dialog-default.png"; }
    // The first stage: the text and the answers, each "label/name/price" (name and price may
    // be left out).
    virtual void setup(const std::string& text, const std::vector<std::string>& options);
    // Applies an honour change to the player and gives the text that tells of it.
    virtual std::string genericHonorText(const std::string& key, int honor);
    virtual void setHonorFromCharacter();
    virtual void setTextFromCharacter(const std::string& key);
    virtual OptionDisplay getOptionDisplay(const std::string& name) const;
    // Whether the answer of that name (any case) was hit; never while closing.
    virtual bool hit(const std::string& name) const;
    virtual bool skipDueToRandomChance();
    virtual std::shared_ptr<DialogPromptStageDisplayChance> setupRandomChance(double target, double actual);
    virtual void centerOptionDisplayText(DialogPromptStageDisplayOption& option);
    virtual OptionDisplay findOptionDisplay(const std::string& name) const;
    virtual void setStage(const std::shared_ptr<DialogPromptStage>& stage);
    virtual void createStage();
    virtual void addRandomDisplay(double rolla, double rollb);
    virtual void addLootNotify(int level);
    virtual void addTalk(const Character& speaker, const std::string& text, const std::string& talkTitle,
                         const ImagePtr& icon);
    virtual void addOption(const std::string& label, const std::string& name = "", const std::string& price = "");

    // The icon key of an answer: "dialog-" + key + ".png" is its picture.
    static std::string optionIconKey(const std::string& label, const std::string& name);

private:
    const std::vector<OptionDisplay>* options() const;
    void recordHit(const DialogPromptStageDisplayOption& option);
    void showPortrait();

    OptionDisplay rollingFor;  // the answer whose roll is on screen
};

}  // namespace dialog
