#pragma once
// The large ship of a battle: the player's own ship (side 0), each enemy ship (side 1), any
// ally that joins the player's side, and the player's ship shown landed at a port or in the
// ship panel. On the hull, parts, damage and destruction of Ship it adds per-side drawing
// layers, the player's steering, formation keeping and the enemy's evasive moves, the rule
// that each side always has one marked target, the low fuel and health signs, the first
// battle's firing hint, the engine jets, the hit test on the hull's backing, the take-off and
// landing at a port, and the flight from battle.

#include <memory>
#include <vector>

#include "battle/Ship.h"

namespace gui {
class Bar;
}
namespace objects {
class Warning;
}

namespace battle {

class CapitalShipEvasionStrategy;

class CapitalShip : public Ship {
public:
    CORE_CLASS(CapitalShip, "battle.CapitalShip", Ship)

    static constexpr double FULL_PUSH = 0.05;
    static constexpr double TOP_STEERING_SPEED = 5;
    static constexpr double COAST = 0.99;
    static constexpr double FORMATION_BAND = 300;
    static constexpr double FORMATION_PUSH = 0.05;
    static constexpr int HINT_TICKS = 200;
    static constexpr int FORCED_FLIGHT_TICKS = 500;
    static constexpr double FLIGHT_ACCELERATION = 0.07;
    static constexpr double TOP_FLIGHT_SPEED = 9;
    static constexpr double FLED_BEYOND = 1600;
    static constexpr double CAPTION_FADE = 0.005;

    static std::shared_ptr<CapitalShip> create(int side = 0);
    void construct(int side = 0);

    double landdy = 2.6;
    std::shared_ptr<gui::Bar> healthBar;
    std::shared_ptr<qor::game::Entity> fleeOverlay;
    std::shared_ptr<qor::game::Entity> fleeTextDisplay;
    std::shared_ptr<gui::Bar> fleeUnderlay;
    bool _finalFleeStage = false;
    int forcedFleeing = 0;
    std::shared_ptr<CapitalShipEvasionStrategy> evasion;
    bool divingIn = false;
    int fleeingProgress = 0;
    std::shared_ptr<objects::Warning> fuelWarning;
    std::shared_ptr<objects::Warning> healthWarning;
    bool playedFlyOffSound = false;
    double freeControlSpeed = 0;
    std::shared_ptr<std::vector<std::shared_ptr<qor::game::Entity>>> jet;
    std::shared_ptr<std::vector<std::shared_ptr<qor::game::Entity>>> jetGlow;
    std::shared_ptr<std::vector<ImagePtr>> jetAnim;

    void _init() override;
    void _update() override;
    void _remove() override;
    // Hits are tested on the hull's backing picture.
    const qor::game::Entity* pictureForHits() override { return backing.get(); }

    virtual bool noOtherTargets();
    virtual bool finalFleeStage();
    virtual void updateFreeControl();
    virtual std::shared_ptr<CapitalShip> getTarget();
    virtual void updateJetGlow();

    // The ticks a flight takes before the ship accelerates away, and the player's cargo
    // factor (2 with an empty hold, 1 with a full one) that scales it and the flight speed.
    virtual int escapeTime();
    static double cargoFactor();

protected:
    bool inBattleScene();
    bool isPlayerShip();
    void updateWarnings();
    void updateHint();
    void showFiringHint();
    void updateFlight();
    void buildFlightDisplay(int time);
    void fadeFlightDisplay();
    void moveInFlight(int time);
    void keepFormation();
    void updateDockedMotion();
    void placeJet(std::size_t i, double t);
    void createJet(std::size_t i);
    // A warning sign with that picture, and its sound.
    std::shared_ptr<objects::Warning> makeWarning(const char* image);
};

}  // namespace battle
