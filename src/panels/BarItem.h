#pragma once
// One person seated in the bar: a strip with the portrait, name and occupation, a main button
// and the lines the person says. The button buys a drink ($10) for a line of gossip, a hint
// or a trade tip, or, for a person who belongs to a mission, plays the mission talk: the
// current stage's text, the turn-in of a finished mission, or the offer and acceptance of a
// side mission. The row tells its panel when it grows so the rows below move down.

#include <memory>
#include <string>
#include <vector>

#include "qor/game/Entity.h"

namespace definitions::quest {
class BarPerson;
class QuestDefinition;
}

namespace panels {

class BarPanel;

class BarItem : public qor::game::Entity {
public:
    CORE_CLASS(BarItem, "panels.BarItem", qor::game::Entity)

    static constexpr int DRINK_PRICE = 10;
    static constexpr int TAN = 0xBF988D;
    static constexpr int WHITE = 0xFFFFFF;
    static constexpr int LINE_WIDTH = 60;  // characters' weight per speech line
    static constexpr int BIG_GROWTH = 60;
    static constexpr int HUGE_GROWTH = 120;
    static constexpr int BIG_LINES = 5;
    static constexpr int HUGE_LINES = 11;
    // A new message's dash stands this far before its first line: set against the letters it
    // read as a stray hyphen of the text rather than as the mark of a new line.
    static constexpr double BULLET_GAP = 6;
    static constexpr const char* BULLET_KEY = "bullet";
    static constexpr int TIP_DRAWS = 100;

    static std::shared_ptr<BarItem> create();

    std::shared_ptr<definitions::quest::QuestDefinition> quest;
    Ptr questDisplay;
    Ptr nameDisplay;
    Ptr drinkButton;
    Ptr bribeButton;  // made hidden; nothing shows it
    int bigPanel = 0;  // 0 small, 1 big, 2 huge
    std::weak_ptr<BarPanel> parentPanel;
    std::vector<Ptr> text;  // speech lines, oldest first
    std::shared_ptr<definitions::quest::BarPerson> bp;
    bool hadImportant = false;  // a hint or a tip was given
    int drinks = 0;
    bool hasTalked = false;
    bool assigned = false;

    void _init() override {}
    void _update() override;
    virtual void setup(const std::shared_ptr<definitions::quest::BarPerson>& person, const std::shared_ptr<BarPanel>& panel);
    virtual void doBusyTalk();
    virtual void doQuestTalk();
    virtual void talk();
    virtual void say(const std::string& words, bool newMessage = true, bool highlight = false);

    // The portrait of a person: a known speaker's own, else the stock face of the frame.
    static std::string portraitImage(const definitions::quest::BarPerson& person);
    // What the giver says when a finished job is handed back.
    static std::string turnInLine(const definitions::quest::QuestDefinition& job);
    // The label of the main button for the person.
    static std::string buttonLabel(const definitions::quest::BarPerson& person);

private:
    Ptr textPart(const std::string& words, int size, int colour, double handleX) const;
    static Ptr onRowLayer(const Ptr& button);
    std::string drinkLine();
    std::string tradeTip(const std::string& suffix);
    void grow();
};

}  // namespace panels
