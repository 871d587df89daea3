#pragma once
// An ordered list of screen nodes, drawn first to last: a later child is drawn over the
// ones before it. Each entity layer of a scene has one; the scene's view holds them.

#include <memory>
#include <vector>

#include "core/WalkList.h"
#include "qor/flash/display/ScreenEntity.h"

namespace qor::flash::display {

class Container : public ScreenEntity {
public:
    CORE_CLASS(Container, "qor.flash.display.Container", ScreenEntity)

    static std::shared_ptr<Container> create();
    void construct();

    core::WalkList<std::shared_ptr<ScreenEntity>> children;
    std::vector<std::shared_ptr<Container>> containerChildren;
    std::shared_ptr<platform::BitmapData> grabBitmapData;
    double grabBitmapDataX = 0;
    double grabBitmapDataY = 0;

    // Draws the children in order with this container's position added to the offset; a
    // hidden container still draws them.
    void render(double offsetX = 0, double offsetY = 0) override;

    virtual void addChild(const std::shared_ptr<ScreenEntity>& child);
    virtual void removeChild(const std::shared_ptr<ScreenEntity>& child);
    // One place towards the start (drawn one step further back); a first child stays.
    virtual void pushBack(const std::shared_ptr<ScreenEntity>& child);
    // The child last, drawn over all the others, which keep their order.
    virtual void bringToFront(const std::shared_ptr<ScreenEntity>& child);
    // The child first, drawn under all the others, which keep their order.
    virtual void pushToBack(const std::shared_ptr<ScreenEntity>& child);
    // One place towards the end (drawn one step further forward); a last child stays.
    virtual void bringForward(const std::shared_ptr<ScreenEntity>& child);

private:
    // A child that was not in the list before: this container becomes its parent.
    void adopt(const std::shared_ptr<ScreenEntity>& child);
};

}  // namespace qor::flash::display
