#pragma once
// What a battle's actors see of the field they fight on: the two flagships, whether it is the
// main menu's demonstration, its far depth and light colour, whether damage is held, the loot
// collected, the move buttons, the player's display and whether the fight is over or the
// pointer is on the field. The battle scene is one; an actor reaches it through the scene it
// was made in (objects::Actor::bs).

#include <memory>
#include <vector>

namespace objects {
class Actor;
}
namespace qor::game {
class Entity;
class Scene;
}  // namespace qor::game

namespace battle {

class CapitalShip;

class Battleground {
public:
    using EntityPtr = std::shared_ptr<qor::game::Entity>;

    virtual ~Battleground() = default;

    // The field the actor was made in, or null when it was made elsewhere or that battle is over.
    static std::shared_ptr<Battleground> of(const objects::Actor& actor);
    // The field the scene is, or null.
    static std::shared_ptr<Battleground> of(const std::shared_ptr<qor::game::Scene>& scene);

    static bool clickToFireCreated;  // the first battle's firing hint has been shown

    double farDepth = 0.6;
    bool mainMenu = false;
    std::vector<int> coloring;  // the field's light colour, red, green, blue
    std::shared_ptr<CapitalShip> playerShip;
    std::shared_ptr<CapitalShip> enemyShip;  // the flagship: the opponent's first ship
    bool stopAllDamage = false;
    int goldLootCollected = 0;
    int lootCollected = 0;
    bool ending = false;
    bool questBattle = false;
    bool allowFleeInQuest = false;
    EntityPtr moveLeftButton;
    EntityPtr moveRightButton;

    virtual bool finished() = 0;
    virtual bool gameOver() = 0;
    virtual bool mouseInPlayField() = 0;
    // The player's display of the battle (gui::PlayerUserInterface), or null in the demonstration.
    virtual EntityPtr playerDisplay() const = 0;
};

}  // namespace battle
