#pragma once
// The game's first scene until its loader and main menu arrive: it shows what the engine
// draws today: a line of text in each bitmap font at sizes 12, 16 and 42, a framed panel
// whose "Launch" button reports its presses, and interface sprites shown tinted, blended
// additively and turned.

#include <memory>

#include "qor/game/Scene.h"

namespace qor::game {
class Entity;
}

namespace scenes {

class EngineDemoScene : public qor::game::Scene {
public:
    CORE_CLASS(EngineDemoScene, "scenes.EngineDemoScene", qor::game::Scene)

    static std::shared_ptr<EngineDemoScene> create();

    void initialise() override;
    int presses() const { return presses_; }
    // Presses counted by every instance since the program started, for a run to report.
    static inline int totalPresses = 0;
    void _update() override;

private:
    std::shared_ptr<qor::game::Entity> line(double x, double y, const std::string& font, int size,
                                            const std::string& text);
    void buildFontLines();
    void buildPanel();
    void buildSprites();

    std::shared_ptr<qor::game::Entity> launch_;
    std::shared_ptr<qor::game::Entity> status_;
    int presses_ = 0;
};

}  // namespace scenes
