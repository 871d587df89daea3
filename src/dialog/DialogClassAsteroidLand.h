#pragma once
// Landing at an asteroid field or a dead world: no port, but the choice to scan the rock with
// search pods, to start (or collect) a mining run, to hide out while wanted, or to leave.
// A mining run lives in the player's record, so the player may leave and come back for it.

#include <memory>
#include <string>

#include "dialog/DialogPrompt.h"

namespace definitions::character {
class PlayerDefinition;
}
namespace definitions::world {
class DockLocationDefinition;
}

namespace dialog {

class DialogClassAsteroidLand : public DialogPrompt {
public:
    CORE_CLASS(DialogClassAsteroidLand, "dialog.DialogClassAsteroidLand", DialogPrompt)

    static constexpr int MINING_TICKS = 3000;
    static constexpr int PODS = 3;
    static constexpr int POD_DELAY = 50;
    static constexpr int POD_SPREAD = 200;
    static constexpr int DISABLED_GREY = static_cast<int>(0xFF696969u);

    using Dock = std::shared_ptr<definitions::world::DockLocationDefinition>;

    static std::shared_ptr<DialogClassAsteroidLand> create(const Dock& definition = nullptr);
    void construct(const Dock& definition = nullptr);

    Dock definition;
    OptionDisplay miningButton;
    int miningState = 0;
    std::shared_ptr<definitions::character::PlayerDefinition> player;
    int solarSystem = 0;
    int planet = 0;

    void _init() override;
    void _update() override;
    std::string getConceptBackingName() const override { return "asteroid_backing.png"; }

    virtual void initMiningState();
    virtual void updateMineState();
    virtual void doMine();
    virtual void doScan();

    // "Mining ETA mm:ss:hh" for the ticks still to go.
    static std::string etaText(int remaining);

private:
    void launchPods(bool mining);
    void relabel(const std::string& label, int colour = -1337);
    void collect();
};

}  // namespace dialog
