#pragma once
// The authorities search the player's hold for contraband: accept the confiscation, or
// fight them. A port the player has crossed before turns the ship away.

#include <memory>
#include <string>
#include <vector>

#include "chance/ChancePanelBase.h"

namespace definitions::commodity {
class CommodityDefinition;
}

namespace chance {

class ChancePanelSearched : public ChancePanelBase {
public:
    CORE_CLASS(ChancePanelSearched, "chance.ChancePanelSearched", ChancePanelBase)

    static constexpr int WANTED_RISE = 5940;
    static constexpr int SEARCH_VESSEL_LEVEL = 25;

    using Captain = std::shared_ptr<definitions::character::CharacterDefinition>;

    static std::shared_ptr<ChancePanelSearched> create(const Captain& searcher = nullptr);
    void construct(const Captain& searcher = nullptr);

    std::string promptTxt;
    std::vector<std::shared_ptr<definitions::commodity::CommodityDefinition>> confs;
    bool anyConfs = false;
    ScenePtr solarSystemScene;  // the map of the system searched in, if any
    bool alreadyCaught = false;

    std::string getTitle() override { return alreadyCaught ? "" : "Searched!"; }
    std::string getPortraitName() const override { return "portrait0018.png"; }
    std::string text() override;
    std::string okName() override;
    std::string otherName() override;
    void _okHit() override;
    void _otherHit() override;
    // A ship of the map sent to fight the player for the authorities, or none.
    virtual Npc getFactionIcon(int faction);

private:
    void search();
    void startFight();
};

}  // namespace chance
