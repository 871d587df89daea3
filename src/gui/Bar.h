#pragma once
// The horizontal progress bar of the game: a backing image with a front image over it, the
// front cut off at a fraction of its width, with an optional text on the bar. What stands
// here is what the planet-unlock display uses; the label above the bar arrives with the
// heads-up display.

#include <memory>
#include <string>

#include "qor/game/Entity.h"

namespace gui {

class Bar : public qor::game::Entity {
public:
    CORE_CLASS(Bar, "gui.Bar", qor::game::Entity)

    static constexpr const char* DEFAULT_BACKING = "hslider-backing.png";
    static constexpr const char* DEFAULT_FRONT = "hslider-front.png";
    static constexpr const char* DEFAULT_LAYER = "BeforeGUI";
    static constexpr int INNER_TAG_X = 3;

    static std::shared_ptr<Bar> create(const std::string& backing = DEFAULT_BACKING,
                                       const std::string& front = DEFAULT_FRONT,
                                       const std::string& layer = DEFAULT_LAYER);
    void construct(const std::string& backing = DEFAULT_BACKING, const std::string& front = DEFAULT_FRONT,
                   const std::string& layer = DEFAULT_LAYER);

    double progress = 1;  // the fraction of the front shown
    std::shared_ptr<qor::game::Entity> front;
    std::shared_ptr<qor::game::Entity> innerTag;
    std::string innerText;  // what the inner tag shows

    void _update() override;
    virtual void setProgress(double fraction, bool unused = true);
    virtual void setInnerTag(const std::string& text, int size = 12);
};

}  // namespace gui
