/*
 * Keeps the child list and each child's link to its parent in step: the list owns the children,
 * the link is weak, and adding or removing changes both.
 */
#include "platform/DisplayObjectContainer.h"

#include <algorithm>
#include <stdexcept>

namespace platform {

CORE_REGISTER(DisplayObjectContainer) {}

std::shared_ptr<DisplayObject> DisplayObjectContainer::addChild(std::shared_ptr<DisplayObject> child) {
    if (!child) return child;
    if (child.get() == this) throw std::invalid_argument("a display object cannot be its own child");
    // Comes before the push, also when the old parent is this container: adding A to A, B, C gives
    // B, C, A, with no duplicate.
    if (auto old = child->parent()) old->removeChild(child);
    child->parent_ = std::static_pointer_cast<DisplayObjectContainer>(shared_from_this());
    children_.push_back(child);
    return child;
}

bool DisplayObjectContainer::removeChild(const std::shared_ptr<DisplayObject>& child) {
    auto it = std::find(children_.begin(), children_.end(), child);
    if (it == children_.end()) return false;
    (*it)->parent_.reset();
    children_.erase(it);
    return true;
}

int DisplayObjectContainer::getChildIndex(const std::shared_ptr<DisplayObject>& child) const {
    auto it = std::find(children_.begin(), children_.end(), child);
    return it == children_.end() ? -1 : static_cast<int>(it - children_.begin());
}

std::shared_ptr<DisplayObject> DisplayObjectContainer::getChildAt(int index) const {
    if (index < 0 || index >= numChildren()) return nullptr;
    return children_[static_cast<std::size_t>(index)];
}

void DisplayObjectContainer::removeChildren() {
    // A child still held elsewhere would otherwise go on naming this container as its parent.
    for (auto& c : children_) c->parent_.reset();
    children_.clear();
}

}  // namespace platform
