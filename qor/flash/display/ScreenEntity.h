#pragma once
// A node of the retained display tree the engine draws each frame: containers inside,
// sprites and the particle manager at the leaves. Each node is drawn with the offset its
// ancestors hand down (the camera and the containers' positions).

#include <memory>

#include "core/Object.h"
#include "platform/BitmapData.h"
#include "platform/DisplayObject.h"

namespace qor::flash::display {

class Container;

class ScreenEntity : public core::Object {
public:
    CORE_CLASS(ScreenEntity, "qor.flash.display.ScreenEntity", core::Object)

    static std::shared_ptr<ScreenEntity> create();
    void construct();

    bool isScreenCoordinates = false;  // ignore the offset handed down: fixed on screen
    double x = 0;
    double y = 0;
    int width = 0;
    int height = 0;
    std::weak_ptr<Container> parent;
    bool hidden = false;
    int flag = 0;
    core::Dynamic flagObject;
    bool extraOnly = false;
    std::shared_ptr<platform::BitmapData> _renderTarget;

    // The bitmap that nodes painting pixels draw into; nothing sets it.
    static std::shared_ptr<platform::BitmapData> RenderTarget;
    // The platform display object that shows the frame, recorded by the host.
    static std::shared_ptr<platform::DisplayObject> RenderParent;

    virtual void render(double offsetX = 0, double offsetY = 0);
    virtual int getWidth() const { return width; }
    virtual int getHeight() const { return height; }

    static void reset();  // the class-wide values back to none (for tests)
};

}  // namespace qor::flash::display
