#pragma once
// One of the probes that hover around a planet while the player mines it. They brighten once
// the result waits to be collected and fade away when the mining of that planet is over.

#include <memory>

#include "galaxy/GalaxyEntity.h"

namespace definitions::character {
class PlayerDefinition;
}

namespace galaxy {

class PlanetIcon;

class MiningDrone : public GalaxyEntity {
public:
    CORE_CLASS(MiningDrone, "galaxy.MiningDrone", GalaxyEntity)

    static constexpr const char* LAYER = "BeforeGUI";
    static constexpr const char* FRAMES = "planetprobe.png";
    static constexpr double SPREAD = 0.35;  // of the planet's size, either side
    static constexpr double TINT_STEP = 0.01, MAX_TINT = 1.5;
    static constexpr double FADE_STEP = 0.05;
    // Each colour channel is lit by this much of the tint.
    static constexpr double TINT_FACTOR = 192.0 / 255.0;

    static std::shared_ptr<MiningDrone> create(const std::shared_ptr<PlanetIcon>& planet, int solarSystem,
                                               int planetNumber);
    void construct(const std::shared_ptr<PlanetIcon>& planet, int solarSystem, int planetNumber);

    std::shared_ptr<definitions::character::PlayerDefinition> player;
    std::weak_ptr<PlanetIcon> planet;
    int solarSystem = 0;
    int planetNumber = 0;
    int miningState = 0;
    bool dying = false;
    double tint = 0;

    void _update() override;
    virtual void updateMining();
};

}  // namespace galaxy
