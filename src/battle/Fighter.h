#pragma once
// A small craft launched in waves by a fighter bay. It grows out of its bay, flies off the
// screen, changes there from its carrier's plane to the other one and, on the enemy's
// plane, attacks the first enemy capital ship: it steers at a point near the ship's centre
// and, within 200 units, fires three bullets 10 ticks apart once every 100 ticks. A craft on
// its own plane after the change flies home and leaves near its target. Any hit destroys
// it; it outlives a destroyed carrier by its death timer only.

#include <memory>
#include <vector>

#include "objects/Actor.h"

namespace definitions::item {
class ItemDefinition;
}

namespace battle {

class Ship;

class Fighter : public objects::Actor {
public:
    CORE_CLASS(Fighter, "battle.Fighter", objects::Actor)

    using Frames = std::vector<std::shared_ptr<qor::flash::display::Image>>;

    static constexpr double FIRING_RANGE = 200;
    static constexpr int TURN_AWAY_LIMIT = 1000;
    static constexpr double HOME_RANGE = 100;

    static std::shared_ptr<Fighter> create();
    void construct();

    std::shared_ptr<Frames> move;
    std::shared_ptr<Frames> attack;
    std::shared_ptr<Frames> turnAround;
    double speedMult = 1;
    double constScale = 1;
    double driftX = 0, driftY = 0;
    int statePatrol = 0;
    int stateChangeLayer = 1;
    int stateAttack = 2;
    int stateTurnAround = 3;
    int stateCreation = 4;
    int stateReturnToShip = 5;
    std::shared_ptr<qor::game::Entity> target;
    double targetOffsetX = 0, targetOffsetY = 0;
    int attackTurnAroundDelay = 0;
    std::weak_ptr<Ship> parentShip;
    double damage = 0;
    int bulletCount = 0;
    int deathTimer = 0;
    std::shared_ptr<definitions::item::ItemDefinition> definition;

    void damaged(double amount, const std::shared_ptr<objects::Actor>& source) override;
    void changeState(int newState) override;
    void _update() override;

    virtual void setupImages();
    virtual void setupDrift(double angle);
    virtual bool flyingLeft() { return rotation != 0; }
    virtual bool flyingRight() { return rotation == 0; }
    // The first capital ship of the other side, or none.
    virtual std::shared_ptr<qor::game::Entity> getTarget();

protected:
    // The pictures of this kind of craft: "fighter" or "bomber".
    void loadImages(const std::string& stem);

private:
    bool carrierLost();
    double speedFactor();
    void fly(double m);
    void scaleForDepth();
    void stepState();
    void changeLayer();
    void attackTarget();
    void fire();
    void returnToShip();
    void grow();
    void animateState();
};

}  // namespace battle
