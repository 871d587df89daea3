#pragma once
// The scene of the display check: a line of text in each bitmap font at sizes 12, 16 and
// 42, a framed panel whose "Launch" button reports its presses, and interface sprites
// shown tinted, blended additively and turned.

#include <memory>

#include "qor/game/Scene.h"

namespace qor::game {
class Entity;
}

namespace tools {

class DisplayDemoScene : public qor::game::Scene {
public:
    CORE_CLASS(DisplayDemoScene, "tools.DisplayDemoScene", qor::game::Scene)

    static std::shared_ptr<DisplayDemoScene> create();

    void initialise() override;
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

}  // namespace tools
