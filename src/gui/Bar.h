#pragma once
// A progress bar: a backing, a front cut to the progress, and a caption. What stands here is
// what the panels use of it; its look and animation arrive with the heads-up display's
// widgets.

#include <memory>
#include <string>

#include "gui/InterfaceBase.h"

namespace gui {

class Bar : public InterfaceBase {
public:
    CORE_CLASS(Bar, "gui.Bar", InterfaceBase)

    static std::shared_ptr<Bar> create(const std::string& backing = "hslider-backing.png",
                                       const std::string& front = "hslider-front.png", const std::string& layerName = "");
    void construct(const std::string& backing = "hslider-backing.png", const std::string& front = "hslider-front.png",
                   const std::string& layerName = "");

    double progress = 0;  // 0 to 1
    Ptr front;
    Ptr tag;

    virtual void setProgress(double value);
    virtual void setTag(const std::string& text, int size = 12);
};

}  // namespace gui
