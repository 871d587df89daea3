#pragma once
// The captain's profile: name, level, progress to the next level, the free skill points and
// the four skills with their descriptions and levels. While points are free, each skill
// below twice the captain's level carries a "+" that spends one on it.

#include <memory>
#include <string>
#include <vector>

#include "panels/PanelBase.h"

namespace definitions::character {
class PlayerDefinition;
}

namespace panels {

class PlayerPanel : public PanelBase {
public:
    CORE_CLASS(PlayerPanel, "panels.PlayerPanel", PanelBase)

    static constexpr int ROW_SPACING = 100;
    static constexpr int SKILL_CAP_PER_LEVEL = 2;  // a skill stops at twice the captain's level
    static constexpr int DESCRIPTION_LINE = 40;

    static std::shared_ptr<PlayerPanel> create();
    void construct();

    std::vector<Ptr> stats;
    std::shared_ptr<definitions::character::PlayerDefinition> definition;
    std::shared_ptr<std::vector<Ptr>> levelUpButtons;  // none once no points are left
    std::vector<Ptr> levelDisplay;
    Ptr skillPoints;
    int currentStat = 0;
    std::vector<Ptr> statEntities;

    std::string panelName() const override { return "player"; }
    void _update() override;
    void _remove() override;
    virtual Ptr addStat(const std::string& name);

    // The experience bar's figures: experience into this level and the level's span.
    static std::pair<int, int> levelProgress(const definitions::character::PlayerDefinition& player);

private:
    void spendPoints();
};

}  // namespace panels
