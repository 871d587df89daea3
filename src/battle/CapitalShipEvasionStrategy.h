#pragma once
// The evasive-move planner of an enemy capital ship. It alternates between waiting and one
// smooth move to a random point that keeps the ship inside a band of the screen, with a
// bell-shaped speed profile that starts and ends at rest; a disabled or stunned ship loses
// its move speed and regains it later. It also removes a ship that has not come on screen
// during its first 500 ticks.

#include <memory>

#include "core/Object.h"

namespace battle {

class CapitalShip;

class CapitalShipEvasionStrategy : public core::Object {
public:
    CORE_CLASS(CapitalShipEvasionStrategy, "battle.CapitalShipEvasionStrategy", core::Object)

    static constexpr int WAITING = 0, MOVING = 1;
    static constexpr int OFF_SCREEN_LIMIT = 500;
    static constexpr int PLAN_TRIES = 100;
    static constexpr double MOVE_FACTOR = 6;
    static constexpr double LEFT = 100, RIGHT = 700;  // a move's end, from the view's left edge

    static std::shared_ptr<CapitalShipEvasionStrategy> create(const std::shared_ptr<CapitalShip>& ship);
    void construct(const std::shared_ptr<CapitalShip>& ship);

    std::weak_ptr<CapitalShip> cs;
    int strategy = WAITING;
    int strategyTicks = 0;
    int length = 0;
    double dx = 0;
    double dy = 0;
    int offScreenTicks = 1;
    double speedMult = 1;

    virtual void _update();
    virtual void setStrategy(int s);
    virtual void expireOn(int n);

    // The length of a move of a ship of that weight, before its random stretch.
    static int moveLength(double weight);

private:
    void updateOffScreen(CapitalShip& ship);
    void wait(CapitalShip& ship);
    void plan(CapitalShip& ship);
    void move(CapitalShip& ship);
};

}  // namespace battle
