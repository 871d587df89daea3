#pragma once
// The scenes' answers to what the quest guide asks of the galaxy map (which scene is the map,
// the solar system it shows and the planet that holds a dock); install gives them to the
// world's floor once at start-up (base::QuestGuideMapView).

#include "base/QuestGuideMapView.h"

namespace scenes {

class QuestGuideSceneView : public base::QuestGuideMapView {
public:
    static void install();

    bool isMap(const qor::game::Scene* scene) const override;
    bool showsSolarSystem(const qor::game::Scene& map) const override;
    int systemShown(const qor::game::Scene& map) const override;
    std::shared_ptr<qor::game::Entity> planetOfDock(const qor::game::Scene& map, int dock) const override;
};

}  // namespace scenes
