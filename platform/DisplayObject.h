#pragma once
// Something that can sit in the display tree below the root. The platform does not draw
// display objects itself (the engine draws everything through the root's Graphics); they
// carry position, size and visibility, and text fields take typed text.

#include <memory>
#include <string>

#include "platform/EventDispatcher.h"

namespace platform {

class DisplayObjectContainer;
class Stage;

class DisplayObject : public EventDispatcher {
public:
    CORE_CLASS(DisplayObject, "platform.DisplayObject", EventDispatcher)

    double x = 0;
    double y = 0;
    bool visible = true;
    std::string name;

    virtual double width() const { return width_; }
    virtual double height() const { return height_; }
    virtual void setWidth(double w) { width_ = w; }
    virtual void setHeight(double h) { height_ = h; }

    std::shared_ptr<DisplayObjectContainer> parent() const { return parent_.lock(); }
    // The stage while this object is the root or below it, else null.
    std::shared_ptr<Stage> stage() const;

protected:
    double width_ = 0;
    double height_ = 0;

private:
    friend class DisplayObjectContainer;
    std::weak_ptr<DisplayObjectContainer> parent_;
};

}  // namespace platform
