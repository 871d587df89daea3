#pragma once
// A plain scene with one full-screen picture that Escape closes. The game registers it but
// opens none.

#include <memory>

#include "qor/game/Scene.h"

namespace scenes {

class MenuScene : public qor::game::Scene {
public:
    CORE_CLASS(MenuScene, "scenes.MenuScene", qor::game::Scene)

    static std::shared_ptr<MenuScene> create();

    void initialise() override;
    void _update() override;
};

}  // namespace scenes
