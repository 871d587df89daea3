#pragma once
// The large ship of a battle: the player's own ship (side 0), each enemy ship (side 1), any
// ally that joins the player's side, and the player's ship shown landed at a port or in the
// ship panel. On the hull, parts, damage and destruction of Ship it adds per-side drawing
// layers, the player's steering, formation keeping and the enemy's evasive moves, the rule
// that each side always has one marked target, the low fuel and health signs, the first
// battle's firing hint, the engine jets, the hit test on the hull's backing, the take-off and
// landing at a port, and the flight from battle.

#include <limits>
#include <memory>
#include <vector>

#include "battle/Ship.h"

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
    // The heights an evasive move ends within, going up or down, unless the set-up narrows them.
    static constexpr double EVASION_TOP = 100, EVASION_BOTTOM = 300;
    static constexpr int HINT_TICKS = 200;
    static constexpr int FORCED_FLIGHT_TICKS = 500;
    static constexpr double FLIGHT_ACCELERATION = 0.07;
    static constexpr double TOP_FLIGHT_SPEED = 9;
    static constexpr double FLED_BEYOND = 1600;
    static constexpr double CAPTION_FADE = 0.005;

    static std::shared_ptr<CapitalShip> create(int side = 0);
    void construct(int side = 0);

    double landdy = 2.6;
    std::shared_ptr<qor::game::Entity> healthBar;
    std::shared_ptr<qor::game::Entity> fleeOverlay;
    std::shared_ptr<qor::game::Entity> fleeTextDisplay;
    std::shared_ptr<qor::game::Entity> fleeUnderlay;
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
    // How far the ship's evasive moves may take it sideways from its place in the formation,
    // and the heights they keep to. The battle's set-up narrows them for an enemy to its slot's
    // own part of the field, so that no hull reaches a neighbour's.
    double evasionReach = std::numeric_limits<double>::infinity();
    double evasionTop = EVASION_TOP;
    double evasionBottom = EVASION_BOTTOM;
    // How far the evasive moves and the float have moved the ship sideways. Formation keeping
    // steers the rest, the ship's place: every enemy's place follows the target alike, so the
    // formation keeps its shape however the target steers.
    double evasionShift = 0;
    double floatShift = 0;
    // Where the float has the ship now, up or down from the middle of its swing: the heights
    // the evasive moves keep to are for that middle, the hull reaching the float's reach
    // beyond it either way.
    double floatShiftY = 0;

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

    // The ship's visible hull at its battle depth: its width and height, and where its top and
    // bottom lie from its position (the hull picture's transparent margins left out).
    struct HullExtent {
        double width = 0, height = 0, top = 0, bottom = 0;
    };
    HullExtent hullExtent();
    // Places the ship at (x, y) but for its float: a battle ship drifts gently to and fro and
    // up and down, and this sets its start so that it swings about (x, y) instead of to one
    // side of it, as far as the float goes.
    void placeFloatingAt(double x, double y);
    // The float: each tick a battle ship moves by sin(ticks / period) / FLOAT_SIZE each way, so
    // it swings period / FLOAT_SIZE to either side of the middle of its swing.
    static constexpr double FLOAT_X_PERIOD = 105, FLOAT_Y_PERIOD = 80, FLOAT_Y_PHASE = 23084, FLOAT_SIZE = 10;
    static constexpr double FLOAT_REACH_X = FLOAT_X_PERIOD / FLOAT_SIZE, FLOAT_REACH_Y = FLOAT_Y_PERIOD / FLOAT_SIZE;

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
