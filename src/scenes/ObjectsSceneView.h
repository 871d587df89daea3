#pragma once
// The scenes' answers to what the game's objects ask of the scene they stand in (the battle,
// the main menu, the colour cast of a battle or a port, and the port's planet, panels,
// take-off and search panel, and the prompts over it); install gives them to the objects' floor once at start-up
// (objects::SceneView).

#include "objects/SceneView.h"

namespace scenes {

class ObjectsSceneView : public objects::SceneView {
public:
    static void install();

    bool isBattle(const qor::game::Scene& scene) const override;
    bool isMainMenu(const qor::game::Scene* scene) const override;
    const std::vector<int>* colourCast(const qor::game::Scene& scene) const override;
    bool isPort(const qor::game::Scene& scene) const override;
    int portNumber(const qor::game::Scene& scene) const override;
    bool portIsDead(const qor::game::Scene& scene) const override;
    int takeOffTicks(const qor::game::Scene& scene) const override;
    bool portPanelOpen(const qor::game::Scene& scene) const override;
    bool promptShown(const qor::game::Scene& scene) const override;
    void takeOff(qor::game::Scene& scene) const override;
    void raiseSearchPanel(qor::game::Scene& scene, bool nothing) const override;
};

}  // namespace scenes
