#pragma once
// The fader of every scene: a cover over the whole game area whose opacity ramps up over
// the fade-out and down over the fade-in, and a small loading display. Its sprites live
// in the scene's "Fader" layer, over every layer but "Loading".

#include <memory>
#include <string>
#include <vector>

#include "qor/Fader.h"
#include "qor/flash/display/Image.h"
#include "qor/flash/display/Sprite.h"

namespace qor::game {
class Scene;
class Entity;
}  // namespace qor::game

namespace qor {

class FaderBlackout : public Fader {
public:
    CORE_CLASS(FaderBlackout, "qor.FaderBlackout", Fader)

    static constexpr int FADED_IN = 0;
    static constexpr int FADED_OUT = 1;
    static constexpr int FADING_IN = 2;
    static constexpr int FADING_OUT = 3;

    static std::shared_ptr<FaderBlackout> create(const std::shared_ptr<game::Scene>& scene, int colour);
    void construct(const std::shared_ptr<game::Scene>& scene, int colour);
    void construct();  // for the class registry: a fader of no scene

    int state = FADED_IN;
    int fadeDuration = 0;
    int fadeElapsed = 0;
    std::vector<double> colourTransform;  // 4 by 5 colour matrix; [18] is the cover level
    std::shared_ptr<flash::display::Sprite> screenEntity;
    std::shared_ptr<flash::display::Image> image;
    std::shared_ptr<flash::display::Sprite> loadingEntity;
    std::shared_ptr<flash::display::Sprite> loadingDisplay;
    int colour = 0;
    std::vector<std::shared_ptr<flash::display::Sprite>> displaySprites;
    std::shared_ptr<game::Entity> textDisplay;
    int textSize = 28;
    bool set = false;

    static int creationCount;
    static std::shared_ptr<flash::display::Image> staticImage;
    static std::string lastDisplayString;

    // A fade of 0 ticks or less completes at its first update.
    void fadeIn(int duration) override;
    void fadeOut(int duration) override;
    bool finished() const override { return state == FADED_OUT; }
    int ticksLeft() const override;
    void setLoading() override;
    void update() override;
    virtual void updateLoadingDisplay(int alpha);
    virtual void createSprites() {}
    virtual void updateSprites() {}
    virtual void createText() {}
    virtual int setColour(int c);

    static void reset();  // the shared statics back to their start (for tests)
};

}  // namespace qor
