#pragma once
// A delayed fade in and/or out of an entity, counted in ticks; the entity is removed once
// its fade out has run (unless fadeOutKill is cleared). It keeps running while the scene
// is soft-paused. The opacity goes through the image utility's tint, which hands the image
// back as it is: the entity keeps the image it had at the fade's first step, and the fade
// itself does not show.

#include <memory>
#include <vector>

#include "qor/plugins/Plugin.h"

namespace qor::flash::display {
class Image;
}

namespace qor::plugins {

class FadeIn : public Plugin {
public:
    CORE_CLASS(FadeIn, "qor.plugins.FadeIn", Plugin)

    static std::shared_ptr<FadeIn> create();
    void construct();

    double fadeInDelay = 0;
    double fadeInDuration = 0;
    int fadeInBlur = 0;
    double fadeOutDelay = 0;
    double fadeOutDuration = 0;
    int fadeOutBlur = 0;
    bool fadeOutKill = true;
    std::shared_ptr<flash::display::Image> parentImage;
    int ticks = 0;

    void update() override;
    // The opacity of the current step.
    double opacity() const;

private:
    std::vector<double> matrix_ = std::vector<double>(20, 0.0);
};

}  // namespace qor::plugins
