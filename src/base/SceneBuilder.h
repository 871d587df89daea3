#pragma once
// Builds a backdrop from its record (a planet's record of "trade.dat", a dialog's of
// "scenes.dat"): a background fixed to the screen at (400, 300) and up to 100 numbered
// props, each a plain actor standing still on its depth so that the scene's colour cast
// tints it. The entities join the scene being built or updated; the callers rescale them and
// attach effects by their "imageName".
//
// The actors stand on a floor above the world's: the objects' floor gives the maker of the
// props once at start-up. Until then a prop is a plain entity.

#include <memory>
#include <vector>

#include "core/Dynamic.h"
#include "core/Object.h"

namespace qor::game {
class Entity;
class Scene;
}  // namespace qor::game

namespace base {

class SceneBuilder : public core::Object {
public:
    CORE_CLASS(SceneBuilder, "base.SceneBuilder", core::Object)

    static constexpr int MAX_PROPS = 100;
    static constexpr double BACKGROUND_X = 400;
    static constexpr double BACKGROUND_Y = 300;
    // A prop this wide or wider, or a frame wider than this, is a still picture.
    static constexpr int ANIMATION_MAX_WIDTH = 400;
    static constexpr int FRAME_TICKS = 10;

    // A new prop, before its picture, place and looks are given.
    using PropMaker = std::shared_ptr<qor::game::Entity> (*)();
    // None gives back the plain entity.
    static void setPropMaker(PropMaker maker);

    // The background first, then the props in number order. The scene argument is the
    // callers' and unused: entities join the scene being built. Props are animated through
    // their numbered frames only when animation is allowed.
    static std::vector<std::shared_ptr<qor::game::Entity>> buildScene(const std::shared_ptr<qor::game::Scene>& scene,
                                                                       const core::DynMap& record,
                                                                       bool allowAnimation = false);

private:
    static std::shared_ptr<qor::game::Entity> makeBackground(const core::DynMap& record);
    static std::shared_ptr<qor::game::Entity> makeProp(const core::DynMap& record, int n, bool allowAnimation);
};

}  // namespace base
