#pragma once
// What a player could click on the screen as it stands: the entities of a scene that answer
// the pointer (buttons on the open interface layer, planets of the map, the port's
// buildings, a prompt's answers, the battle display's icons, enemy ships, tick boxes and
// sliders), shown and on screen, each with a window pixel its own mouse test accepts.

#include <memory>
#include <vector>

namespace qor::game {
class Entity;
class Scene;
}  // namespace qor::game

namespace soak {

class ClickTargets {
public:
    struct Target {
        std::shared_ptr<qor::game::Entity> entity;
        double x = 0, y = 0;  // window pixels
    };

    // The targets of the scene, in the order their entities were made.
    static std::vector<Target> find(const qor::game::Scene& scene);
    // The target entity whose box holds the window pixel, the last made (drawn on top) of
    // them; null when there is none.
    static std::shared_ptr<qor::game::Entity> under(const qor::game::Scene& scene, double x, double y);
    // Whether the entity is of a kind that answers a click, and answers it now (a button on
    // the scene's open interface layer and enabled, an enemy ship, a planet one can fly to).
    static bool answersClicks(const qor::game::Scene& scene, const qor::game::Entity& e);
    // A point of the entity's box, the centre first, then others on a grid around it, that
    // lies on screen, inside the entity's viewport and on its picture where it is picked
    // by pixel. False when there is none.
    static bool aim(const qor::game::Scene& scene, const std::shared_ptr<qor::game::Entity>& e, Target& out);

private:
    struct Box {
        double x1 = 0, y1 = 0, x2 = 0, y2 = 0;  // screen game units
    };
    // The part of the box the entity's own mouse test uses that lies on screen and in its
    // viewport; false when that is empty.
    static bool box(const qor::game::Scene& scene, const qor::game::Entity& e, Box& out);
    static double toPixelsX();
    static double toPixelsY();
};

}  // namespace soak
