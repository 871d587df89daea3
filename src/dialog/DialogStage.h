#pragma once
// One step of a scripted dialog as the player sees it: a text box with the speaker's name
// and portrait, the text typed out a character a tick, and the answers (if any) sliding in
// below the box. The dialog file reader fills its fields from the stage's keys; the dialog
// player drives the current stage every tick and carries out the stage's actions when it is
// left. A stage marked parallel follows the stage it accompanies and is never current.

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "qor/game/Entity.h"

namespace dialog {

class Portrait;

class DialogStage : public qor::game::Entity {
public:
    CORE_CLASS(DialogStage, "dialog.DialogStage", qor::game::Entity)

    static constexpr int WRAP_WIDTH = 570;
    static constexpr int TEXT_SIZE = 12;
    static constexpr int NAME_SIZE = 16;
    static constexpr int MOST_SMALL_BOX_LINES = 6;
    static constexpr int LINE_SPACING = 18;
    static constexpr int CHOICE_SPACING = 75;
    static constexpr int CHOICE_LINE_SPACING = 13;
    static constexpr int PARALLEL_OFFSET = 220;
    static constexpr int OUT_OF_REACH = 10000;
    static constexpr double FADE_STEP = 0.05;
    static constexpr double TYPE_STEP = 1.5;
    static constexpr int NO_COLOUR = -1337;
    static constexpr double ASKED_BRIGHTNESS = 0.6;  // an answer already heard

    using StagePtr = std::shared_ptr<DialogStage>;

    static std::shared_ptr<DialogStage> create();
    void construct();

    // Read from the dialog file.
    std::string name;
    int portraitNumber = 0;
    std::string text;
    int backing = -1;
    bool parallel = false;
    std::vector<std::string> choices;
    int option = 0;
    int restart = 0;
    int finish = 0;
    bool returnToQuestion = false;  // an answer that leads back to the question it answers
    std::string battleName;
    int battleLevel = 0;
    std::string battlePortrait;
    int battleEndHealth = 0;
    int grantShip = 0;
    int price = 0;
    std::string battleWinText, battleLoseText, battleFleeText, battleEnemyFleeText;
    bool forfeitQuest = false;
    std::string reward;  // the payment, as written
    std::string setbranch;

    // The display.
    std::shared_ptr<const std::unordered_map<std::string, std::string>> portraitNames;
    std::vector<StagePtr> parallelChildren;
    Ptr nameDisplay;
    std::shared_ptr<Portrait> portrait;
    std::vector<std::string> textLines;
    std::vector<std::string> displayedText;
    std::vector<Ptr> textDisplays;
    std::vector<Ptr> choiceButtons;
    double prog = 0;
    int n = 0;
    std::string dispText;
    int chars = 0;
    bool bigBox = false;

    void _init() override;
    void _remove() override;

    virtual void aboutToDisplay();
    virtual bool hasChoices() const { return !choices.empty(); }
    // The answer clicked this tick, from 0, or -1; the first answer takes the stage's price.
    virtual int choicesHit();
    virtual void reset();
    virtual int getTextColor() const { return textColorFor(name); }
    virtual void updateCurrent();
    // Completes a text still being typed; true when it was already whole.
    virtual bool finishText();
    // Dims an answer the player has heard, when the talk comes back to its question.
    void markAsked(int index);

    // The text colour of a speaker (NO_COLOUR: the default).
    static int textColorFor(const std::string& speaker);
    // The portrait picture of a speaker, by the speaker table; "portrait0000.png" for others.
    std::string portraitImage() const;

private:
    void buildText(double boxHeight);
    void buildPortrait(double boxHeight);
    void buildChoices();
    void drawLine(std::size_t i);
    void followAlpha();
    std::vector<double> choiceY;  // where each answer stands while it can be taken
    std::vector<bool> asked;      // the answers heard, dimmed
};

}  // namespace dialog
