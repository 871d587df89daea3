#pragma once
// A ship taking part in a battle: the hull picture with its extra images, the parts built
// from the hull's items (main guns, special-weapon bays, engines, bridge devices), its
// health, the damage model and its destruction. Every ship on the battle field is a
// CapitalShip; the same class also shows a ship outside battle (the mechanic panel, the
// docked scene), where the battle-only pieces (floating health bar, flee part) are not made.
//
// Parts and hull images are laid out in the hull's frame, in which (400, 300) is the ship's
// own position. Hits arrive through damaged: the side's scaling, deflection, the shield, the
// hole in the hull picture, critical hits, armour and the attacker's damage factor, the
// crates an enemy sheds, the flee and end floors, and the start of dying, which runs a timed
// sequence of explosions to the final destruction. The class's code is in three files:
// Ship.cpp (set-up, parts, bridge bonuses, the tick), ShipDamage.cpp (hits and holes) and
// ShipDying.cpp (the explosions to the end).

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "objects/Actor.h"

namespace definitions {
class SceneImage;
}
namespace definitions::ship {
class ShipDefinition;
}
namespace battle::parts {
class ShipPart;
}
namespace qor::tools {
class Point;
}

namespace battle {

class Emp;
class ShipCritical;
class ShipIconSlotGroup;
class ShipShield;

class Ship : public objects::Actor {
public:
    CORE_CLASS(Ship, "battle.Ship", objects::Actor)

    using PartList = std::vector<std::shared_ptr<parts::ShipPart>>;
    using Coords = std::shared_ptr<std::vector<std::vector<int>>>;
    using ImagePtr = std::shared_ptr<qor::flash::display::Image>;
    using DefinitionPtr = std::shared_ptr<definitions::ship::ShipDefinition>;

    // The hull frame's point that is the ship's own position.
    static constexpr int FRAME_X = 400, FRAME_Y = 300;
    // A critical hit can come once per window.
    static constexpr int CRITICAL_WINDOW = 300;
    static constexpr double BASE_CRITICAL_CHANCE = 0.03;
    static constexpr int NOTIFIER_GAP = 200;
    static constexpr int JOLT_TICKS = 20;
    static constexpr int TARGET_INDICATOR_TICKS = 5;
    static constexpr double RANDOM_SHIELD_CHANCE = 0.0001;
    static constexpr int SPARK_ATTEMPTS = 10000;
    static constexpr int DEATH_CRATES = 5;
    static constexpr double NO_DRIFT = -999;

    static std::shared_ptr<Ship> create(int side = 0);
    void construct(int side = 0);

    Coords slotCoords;
    double iconPositionX = 0;
    bool onShipPanel = false;  // a display copy on the mechanic panel: no sparks
    Coords weaponCoords;
    Coords bridgeCoords;
    Coords engineCoords;
    bool boostersEngaged = false;
    PartList weapons;
    PartList specialWeapons;
    PartList bridgeItems;
    PartList engines;
    int lastDamaged = -100;  // tick of the last hit above 100 damage
    double shakeOffsetX = 0, shakeOffsetY = 0;
    bool invincible = false;
    std::shared_ptr<std::vector<ImagePtr>> empAnim;
    std::shared_ptr<core::Object> destroyedAnim;
    bool destroyed = false;
    bool dying = false;
    double lootDroppingTarget = 0.8;
    std::weak_ptr<Ship> enemy;  // the opposing lead ship, whose bonuses apply to hits on this one
    int stunned = 0;
    double lootDroppingSpeed = 0;
    std::shared_ptr<qor::game::Entity> floatingHealthBar;
    std::shared_ptr<qor::game::Entity> targetIndicator;
    bool isTarget = false;
    int lastBigFire = 0;
    int fleeHealth = 0;
    int endHealth = 0;
    bool fleeing = false;
    bool leaving = false;
    bool angry = false;
    double formationX = 0, formationY = 0;
    std::shared_ptr<ShipShield> shield;
    bool hasHadShield = false;
    std::vector<std::string> layers;  // hull layer, the layer just before it, the thrusters' layer
    std::vector<std::shared_ptr<ShipCritical>> criticalParts;
    bool enginesDisabled = false;
    int overcharge = 0;
    int lastCriticalHit = 0;
    int lastNotifier = 0;
    int iconNumber = 0;
    DefinitionPtr definition;
    std::vector<std::shared_ptr<qor::game::Entity>> sprites;
    std::vector<std::shared_ptr<qor::game::Entity>> boosters;
    std::shared_ptr<qor::game::Entity> backing;
    ImagePtr preDamagedImage;
    // The hull while it is the intact frame drawn from its sheet (see setHullOf): it is given
    // pixels of its own when the first hole is cut into it.
    std::weak_ptr<qor::flash::display::Image> intactHull;
    std::shared_ptr<ShipIconSlotGroup> iconSlots;
    int dyingTicks = 0;
    int dyingLength = 0;
    std::shared_ptr<qor::tools::Point> lastBigExplosion;
    int lastShowTargetIndicator = 0;

    void _init() override {}
    void _update() override;
    void _remove() override;
    void damaged(double damage, const std::shared_ptr<objects::Actor>& source) override;

    virtual bool isSmall();
    virtual double deflectionBoost();
    virtual double criticalBoost();
    virtual double damageBoost();
    virtual double armorMultiplier();
    virtual bool enemyIsFleeing();
    virtual void drawDestroy(double size, double x, double y);
    virtual void heal(int amount);
    virtual void explodeSmall(const qor::tools::Point& at);
    virtual void damage(double amount);
    virtual void fuelTankExplode();
    virtual std::shared_ptr<qor::tools::Point> explodeBig();
    virtual void destroy();
    virtual void addPart(const std::shared_ptr<parts::ShipPart>& part, int index = 0);
    virtual void setDefinition(const DefinitionPtr& d);
    virtual void applyExistingDamage();
    virtual void resetHealthImage();
    // The hull's picture made from its frame: a copy of its own to cut holes into.
    void setHullOf(const qor::flash::display::Image& frame);
    virtual bool anyShipsHaveShields();
    virtual double shipWeight();
    virtual void createParticles();
    virtual bool createParticle();
    virtual void setTargetIndicator();
    virtual bool showTargetIndicator();
    virtual bool blockFiring();
    virtual void createShield();
    virtual void dropLootCrate(bool mayBeGold = false, double dropDx = NO_DRIFT, double dropDy = NO_DRIFT);
    virtual void arrangeParts(const PartList& parts, const Coords& coords);

    // The name of the mask that cuts a hole of that size.
    static std::string eraseMaskFor(double size);
    // Copies each of those masks out of its page, as the battle's set-up does, so that no
    // hit in a battle's tick reads a page.
    static void copyEraseMasks();
    // The number of EMP rings a destroyed hull of that class throws.
    static int ringCountFor(const definitions::ship::ShipDefinition& d);

protected:
    bool inBattle();
    // The battle's menu demonstration.
    bool inDemonstration();
    std::string hullLayer() const;
    // setDefinition's steps.
    void createBacking(const DefinitionPtr& d);
    void clearPictureAndParts();
    void addHullImages(const DefinitionPtr& d);
    void addHullImage(const definitions::SceneImage& image);
    void addParts(const DefinitionPtr& d);
    void addFleePart();
    // The player's bays and bridge parts answer to the display's icon of their very item.
    void linkAbilityIcon(parts::ShipPart& part);
    // damaged's steps after the hole.
    double scaleForSide(double damage);
    bool blockedByDeflectionOrShield();
    double applyCriticalArmourAndBoost(double damage);
    void shedCrate();
    void applyFloors();
    void startDying();
    // _update's steps.
    void updateBackingAndShield();
    void updateFloatingHealthBar();
    void selectOnClick();
    void updateTargetIndicator();
    void createTargetIndicator();
    void updateJolt();
    void updateBoosters();
    void updateExplosionParticles();
    void updateDying();
    void finishDying();
    void launchEscapePod();
    bool bridgeCounts(const std::shared_ptr<parts::ShipPart>& part, const core::ClassInfo& cls) const;
    // An inert EMP ring on the ship's layer, showing a frame every `speed` ticks.
    std::shared_ptr<Emp> createRing(double x, double y, int speed, const std::shared_ptr<std::vector<ImagePtr>>& frames);
    void throwShrapnel(double x, double y, int pieces);
    // The effects of the hull: sparks on it, a flash over it, the experience its destruction gives.
    void attachSpark(double x, double y);
    void flashAt(double x, double y, double scale, double flashDepth);
    void showExperience(int points);
};

}  // namespace battle
