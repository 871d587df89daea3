#pragma once
// What the game's objects ask of the scene they stand in, when that scene is one the objects'
// floor cannot see: whether it is a battle or the main menu's demonstration, the colour cast
// that tints the actors on it, and at a port the planet it stands on, whether one of its
// panels is open, the take-off a mining run starts and the chance panel a search raises, and
// whether a prompt or a talk stands over it. The scenes install the answers once at start-up;
// until then no scene is a battle, the main menu nor a port, none casts a colour or shows a
// prompt, and the acts do nothing.

#include <memory>
#include <vector>

#include "core/Installed.h"

namespace qor::game {
class Scene;
}

namespace objects {

class SceneView : public core::Installed<SceneView> {
public:
    virtual ~SceneView() = default;

    virtual bool isBattle(const qor::game::Scene& scene) const;
    virtual bool isMainMenu(const qor::game::Scene* scene) const;
    // The scene's light colour (red, green, blue) that tints the actors standing in it, or
    // null where it has none. It lives as long as the scene.
    virtual const std::vector<int>* colourCast(const qor::game::Scene& scene) const;
    virtual bool isPort(const qor::game::Scene& scene) const;
    // The port's index among the galaxy's docks; 0 where the scene is no port.
    virtual int portNumber(const qor::game::Scene& scene) const;
    // The port is on a dead planet.
    virtual bool portIsDead(const qor::game::Scene& scene) const;
    // The ticks of the take-off from the port, plus one; 0 while the ship stays docked.
    virtual int takeOffTicks(const qor::game::Scene& scene) const;
    // One of the port's panels is open and not yet removed.
    virtual bool portPanelOpen(const qor::game::Scene& scene) const;
    // The player's ship takes off from the port.
    virtual void takeOff(qor::game::Scene& scene) const;
    // The panel of what a search at the port found; with nothing set, the empty search.
    virtual void raiseSearchPanel(qor::game::Scene& scene, bool nothing) const;
    // A prompt (a notice, a negotiation) or a scripted talk stands over the scene.
    virtual bool promptShown(const qor::game::Scene& scene) const;
};

}  // namespace objects
