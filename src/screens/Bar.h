#pragma once
// The horizontal progress bar of the whole game: a backing image and a front image over it,
// the front cut off at the fraction shown. It may carry a label above its left end (the tag),
// a figure above its right end on the tag's line (the end tag), for a bar too thin to hold
// its text, and a text on the bar itself (the inner tag). Health, experience, flee gauges,
// cargo holds and unlock timers all use it. The inner tag is white over the empty part of the
// bar and dark over the lit front, so that it reads wherever the front ends.

#include <memory>
#include <string>

#include "screens/InterfaceBase.h"

namespace screens {

class Bar : public screens::InterfaceBase {
public:
    // Registered as "gui.Bar", its name before it moved here: the battle's hit record names it
    // (docs/architecture.md, names registered under another package).
    CORE_CLASS(Bar, "gui.Bar", InterfaceBase)

    static constexpr const char* DEFAULT_BACKING = "hslider-backing.png";
    static constexpr const char* DEFAULT_FRONT = "hslider-front.png";

    // An empty backing name makes a bar without a backing image. The creator places the bar
    // (its position is the bar's centre) and may change its scale or the front's handle.
    static std::shared_ptr<Bar> create(const std::string& backing = DEFAULT_BACKING,
                                       const std::string& front = DEFAULT_FRONT, const std::string& layer = "gui0");
    void construct(const std::string& backing, const std::string& front, const std::string& layer);
    void construct() { construct(DEFAULT_BACKING, DEFAULT_FRONT, "gui0"); }

    double progress = 1;
    std::shared_ptr<qor::game::Entity> front;
    std::shared_ptr<qor::game::Entity> tag;       // none until the first setTag
    std::shared_ptr<qor::game::Entity> endTag;    // none until the first setEndTag
    std::shared_ptr<qor::game::Entity> innerTag;  // none until the first setInnerTag
    std::shared_ptr<qor::game::Entity> innerTagOnFront;  // its dark copy over the front

    void _update() override;
    // Limited to 0..1; the flag is kept for callers that pass it and changes nothing.
    virtual void setProgress(double fraction, bool flag = true);
    virtual void setTag(const std::string& text, int size = 12);
    virtual void setInnerTag(const std::string& text, int size = 12);
    void setEndTag(const std::string& text, int size = 12);

    static constexpr int INNER_TAG_COLOUR = static_cast<int>(0xFFFFFFFFu);
    // White is lost on the light front: there the tag takes the dark of the panels.
    static constexpr int INNER_TAG_ON_FRONT_COLOUR = static_cast<int>(0xFF141A23u);

private:
    std::shared_ptr<qor::game::Entity> makeInnerTag(const std::string& text, int size, int colour);
    void clipFront();
    void followBar(qor::game::Entity& label) const;
    void clipInnerTags();
};

}  // namespace screens
