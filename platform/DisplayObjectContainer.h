#pragma once
// A display object with children, drawn (by whoever draws them) in child order.

#include <memory>
#include <vector>

#include "platform/DisplayObject.h"

namespace platform {

class DisplayObjectContainer : public DisplayObject {
public:
    CORE_CLASS(DisplayObjectContainer, "platform.DisplayObjectContainer", DisplayObject)

    // Adds on top; a child of another container moves here, one already here moves to
    // the top. Returns the child.
    std::shared_ptr<DisplayObject> addChild(std::shared_ptr<DisplayObject> child);
    // Removes the child; false when it is not a child of this container.
    bool removeChild(const std::shared_ptr<DisplayObject>& child);
    // The child's place, -1 when it is not a child.
    int getChildIndex(const std::shared_ptr<DisplayObject>& child) const;
    bool contains(const std::shared_ptr<DisplayObject>& child) const { return getChildIndex(child) >= 0; }
    int numChildren() const { return static_cast<int>(children_.size()); }
    std::shared_ptr<DisplayObject> getChildAt(int index) const;
    void removeChildren();

private:
    std::vector<std::shared_ptr<DisplayObject>> children_;
};

}  // namespace platform
