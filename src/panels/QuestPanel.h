#pragma once
// The missions the player is running, the current one (the last of the list) on top, each
// in a box with its name and the instructions of its stage, and the count of side missions
// completed. Under a mission's instruction stands what its step waits on, while it waits:
// the mission that runs before it, a place above the captain's Navigation, a sum of money.
// Any mission but a main-story one can be given up ("Forfeit"). The panel does not scroll.

#include <memory>
#include <string>
#include <vector>

#include "panels/PanelBase.h"

namespace definitions::quest {
class QuestDefinition;
}

namespace panels {

class QuestPanel : public PanelBase {
public:
    CORE_CLASS(QuestPanel, "panels.QuestPanel", PanelBase)

    using Quest = std::shared_ptr<definitions::quest::QuestDefinition>;

    static constexpr int BOX_SPACING = 180;

    static std::shared_ptr<QuestPanel> create();
    void construct();

    std::vector<Ptr> questItems;
    std::vector<Ptr> forfeitButtons;
    std::vector<Quest> boxQuests;  // the mission of each box, same order
    Ptr completedCount;            // "Side Quests Completed: n/m"

    std::string panelName() const override { return "missions"; }
    void _update() override;
    void _remove() override;
    virtual void addQuest(const Quest& quest, bool current);
    virtual void addLine(qor::game::Entity& box, const std::string& text, double y, bool title = false);

private:
    std::string waitText(const Quest& quest) const;
    void forfeit(std::size_t k);
    void addCompletedCount(int done);
};

}  // namespace panels
