#pragma once
// The base of every ship on the map of a solar system: the player's and every other kind.
// A ship is, every tick, frozen (`stationary`), parked at `onPlanet`, hovering midway
// between two planets, under way to `target`, or idle, decided afresh from which members
// are set. While the player's ship is parked the rest of the map runs at a tenth of its
// speed. A ship whose hull is nearly destroyed sparks.

#include <memory>

#include "galaxy/GalaxyEntity.h"

namespace definitions::quest {
class QuestStage;
}
namespace definitions::ship {
class ShipDefinition;
}

namespace galaxy {

class PlanetIcon;

class ShipIcon : public GalaxyEntity {
public:
    CORE_CLASS(ShipIcon, "galaxy.ShipIcon", GalaxyEntity)

    using Planet = std::shared_ptr<PlanetIcon>;

    // Closer than this to its target at the start of a step, a ship has arrived.
    static constexpr double ARRIVAL_DISTANCE = 2;
    // The map's pace while the player's ship is parked.
    static constexpr double PARKED_PACE = 0.1;
    static constexpr int PARKED_GRACE_STEP = 1;
    static constexpr int UNDER_WAY_GRACE_STEP = 10;
    // A hull at or below this share of its total sparks, every 20 to 39 ticks.
    static constexpr double CRITICAL_HEALTH = 0.2;
    static constexpr int SPARK_TICKS = 20;
    static constexpr int SPARK_SPREAD = 19;

    static std::shared_ptr<ShipIcon> create();

    Planet target;    // the planet the ship flies to, none while it is not under way
    Planet onPlanet;  // the planet it sits at, or the one it last arrived at
    Planet hoverA;    // with hoverB: the ship stays midway between the two
    Planet hoverB;
    std::shared_ptr<definitions::quest::QuestStage> questStage;  // meeting the player finishes it
    int noCollideTicks = 0;  // contact with the player is ignored while above 0
    bool _inDeepDeadSpace = false;
    // While above 0 the ship's movement step is multiplied by 1 - speedPenalty.
    double speedPenalty = 0;
    bool stationary = false;  // frozen in place
    int healthCriticalEffectTimer = 0;

    // Sets the target on the player's ship only.
    virtual void setTarget(const Planet& planet);
    virtual bool inDeepDeadSpace() const { return _inDeepDeadSpace; }
    virtual void doMovement();
    virtual double speedMult() { return 1.0; }
    // The dead-space flag of the planet flown to, else of the planet sat at.
    virtual bool inDeadSpace() const;
    virtual void updateHealthCritical(const std::shared_ptr<definitions::ship::ShipDefinition>& ship);

    void _update() override;
    void cleanUp() override;

protected:
    // A health bar hung right under the ship, drawn on the map; and taken off again.
    std::shared_ptr<qor::game::Entity> hangHealthBar();
    void dropHealthBar(std::shared_ptr<qor::game::Entity>& bar);

private:
    // The player's ship on this map has no target: the map runs slowly.
    bool playerParked() const;
    void makeSpark();
};

}  // namespace galaxy
