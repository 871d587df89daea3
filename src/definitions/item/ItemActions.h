#pragma once
// What the items do above the floor of the game's records. An item is a record: it knows its
// stats, its price and its timing, but not the battle it fights in nor the map it flies on.
// Those floors give each class of item its actions once at start-up, before any scene runs:
// the battle the part a gun, bay, engine or device builds and the acts of the bridge devices
// in battle, the scenes the questions a device asks about where it is used and the acts of
// the map and port devices. Each class answers with what was given for it or, failing that,
// for the nearest class it derives from; without anything given an item builds no part, a
// device does nothing and no scene is one a device asks about.

#include <memory>

namespace core {
class ClassInfo;
}

namespace qor::game {
class Entity;
class Scene;
}

namespace definitions::item {

class BridgeItem;
class ItemDefinition;

class ItemActions {
public:
    using EntityPtr = std::shared_ptr<qor::game::Entity>;
    using ScenePtr = std::shared_ptr<qor::game::Scene>;

    // A new battle part reading the item (which the part keeps as its definition).
    using PartMaker = EntityPtr (*)(const std::shared_ptr<ItemDefinition>& item);
    // A device's act on the ship that uses it; the map's ability icons give no ship.
    using DeviceAct = void (*)(BridgeItem& device, const EntityPtr& ship);

    // A bridge device's acts: at the start of a use, each tick of it, and each battle tick
    // whether in use or not. One left empty does nothing.
    struct DeviceActs {
        DeviceAct start = nullptr;
        DeviceAct update = nullptr;
        DeviceAct updateAlways = nullptr;
    };

    // The questions a device asks about the scene it may be used in.
    struct SceneQuestions {
        bool (*isBattle)(const ScenePtr& scene) = nullptr;
        bool (*isGalaxyMap)(const ScenePtr& scene) = nullptr;
        // Docked at a dead planet.
        bool (*isDeadDock)(const ScenePtr& scene) = nullptr;
        // The scene being updated is the galaxy map and the player's ship has somewhere to go.
        bool (*onRoute)() = nullptr;
    };

    static void setPartMaker(const core::ClassInfo& itemClass, PartMaker maker);
    static void setDeviceActs(const core::ClassInfo& deviceClass, const DeviceActs& acts);
    static void setSceneQuestions(const SceneQuestions& questions);

    // The maker for the item's class, or none.
    static PartMaker partMakerOf(const ItemDefinition& item);
    // The acts of the device's class; empty ones when none were given.
    static const DeviceActs& deviceActsOf(const BridgeItem& device);
    static const SceneQuestions& sceneQuestions();
};

}  // namespace definitions::item
