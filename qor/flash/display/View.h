#pragma once
// A scene's camera and the root of its display tree: the root container holds the
// containers of the scene's layers, bottom layer first.

#include <memory>

#include "core/Object.h"
#include "qor/flash/display/Container.h"
#include "qor/tools/Point.h"

namespace qor::game {
class Scene;
}

namespace qor::flash::display {

class View : public core::Object {
public:
    CORE_CLASS(View, "qor.flash.display.View", core::Object)

    static std::shared_ptr<View> create();
    void construct();

    std::shared_ptr<tools::Point> camera;  // the world position at the game window's top-left
    std::shared_ptr<Container> contents;
    std::weak_ptr<game::Scene> scene;

    virtual void render();
    virtual void centerOnPoint(const tools::Point& point);
    virtual void centerOnValues(double x, double y);
    virtual double getCenterX() const;
    virtual double getCenterY() const;
};

}  // namespace qor::flash::display
