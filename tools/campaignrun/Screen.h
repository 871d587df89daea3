#pragma once
// What the captain sees of the screen: the scene on top, the things on it that answer a
// click and the words they carry, the texts shown, and a window pixel to click on an
// entity. Everything here reads the scene as it is drawn; nothing changes it.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "ClickTargets.h"
#include "qor/game/Entity.h"
#include "qor/game/EntityManager.h"
#include "qor/game/Scene.h"

namespace campaign {

class Screen {
public:
    using Target = soak::ClickTargets::Target;
    using EntityPtr = std::shared_ptr<qor::game::Entity>;

    // The scene on top of the stack, or null.
    static std::shared_ptr<qor::game::Scene> scene();
    // Its class's dotted name ("scenes.GalaxyScene"), or "" when there is none.
    static std::string sceneName();
    // Whether the scene on top takes clicks now (no interface layer just opened or closed).
    static bool settled();

    // The text an entity itself shows, or "".
    static std::string textOf(const qor::game::Entity& e);
    // What a button says: its own name, else its text, else the first text below it.
    static std::string labelOf(const qor::game::Entity& e);
    // Every text shown on the scene on top, joined by " | " in the order they were made.
    static std::string shownTexts();
    static bool shows(const std::string& part);

    // Everything the scene on top lets a player click now.
    static std::vector<Target> targets();
    // The first target whose label is `label` (exactly), or whose label holds `part`.
    static std::optional<Target> button(const std::string& label);
    static std::optional<Target> buttonWith(const std::string& part);
    // A pixel on the entity, or nothing when it is off screen or too small.
    static std::optional<Target> aim(const EntityPtr& e);
    // As aim, but nothing when a button of the interface lies over that pixel: a click there
    // would press the button, not reach the entity (a planet under a map tab).
    static std::optional<Target> aimClear(const EntityPtr& e);

    // The live entities of a class on the scene on top.
    template <class T> static std::vector<std::shared_ptr<T>> all() {
        std::vector<std::shared_ptr<T>> out;
        const auto s = scene();
        if (!s || !s->entities) return out;
        for (const auto& e : *s->entities->every<T>())
            if (e && !e->_removed) out.push_back(std::static_pointer_cast<T>(e));
        return out;
    }

    // The window pixel where an entity's own position is drawn (its centre for a ship).
    static Target at(const EntityPtr& e);
    // Window pixels of a point in the game's 960 by 600 units.
    static double pixelsX(double gameX);
    static double pixelsY(double gameY);

    static bool shown(const qor::game::Entity& e);
};

}  // namespace campaign
