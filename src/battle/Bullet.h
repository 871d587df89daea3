#pragma once
// The gun shot of fighters and bombers: it flies straight ahead 10 units a tick and hits
// only when one of its steps ends within 4 units of the point its craft aimed at (the
// target's position plus the craft's aim offset, where the target is at that moment). A
// bridge item that improves fighters, in use on the craft's ship, raises its damage. A
// bullet that misses flies on until it leaves the screen.

#include <memory>
#include <vector>

#include "objects/Actor.h"

namespace definitions::item {
class ItemDefinition;
}

namespace battle {

class Fighter;

class Bullet : public objects::Actor {
public:
    CORE_CLASS(Bullet, "battle.Bullet", objects::Actor)

    using Frames = std::vector<std::shared_ptr<qor::flash::display::Image>>;
    using ItemPtr = std::shared_ptr<definitions::item::ItemDefinition>;

    static constexpr double SPEED = 10;
    static constexpr double HIT_RANGE = 4;
    static constexpr int FRAME_TICKS = 5;
    static constexpr int LAST_FRAME = 10;

    // Shows the pictures of the craft's item.
    static std::shared_ptr<Bullet> create(const ItemPtr& item = nullptr);
    void construct(const ItemPtr& item = nullptr);

    std::shared_ptr<objects::Actor> target;
    double targetOffsetX = 0, targetOffsetY = 0;
    std::shared_ptr<Frames> frames;
    std::shared_ptr<Fighter> parentFighter;
    double damage = 0;

    // The damage with the improvements of the craft's ship in use.
    virtual double hitStrength();

    void _update() override;
};

}  // namespace battle
