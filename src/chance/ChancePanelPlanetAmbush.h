#pragma once
// A ship hiding in a dead world's atmosphere ambushes the player's search: the fight starts
// when the notice is closed, booked on the battle record for the map of the system.

#include <memory>
#include <string>

#include "chance/ChancePanelBase.h"

namespace chance {

class ChancePanelPlanetAmbush : public ChancePanelBase {
public:
    CORE_CLASS(ChancePanelPlanetAmbush, "chance.ChancePanelPlanetAmbush", ChancePanelBase)

    static std::shared_ptr<ChancePanelPlanetAmbush> create(const PlayerIcon& player = nullptr, const Npc& enemy = nullptr);
    void construct(const PlayerIcon& player = nullptr, const Npc& enemy = nullptr);

    PlayerIcon player;
    Npc enemy;

    std::string getTitle() override { return "Ambushed"; }
    std::string text() override { return "A ship hiding in the atmosphere has ambushed you!"; }
    void _okHit() override;
};

}  // namespace chance
