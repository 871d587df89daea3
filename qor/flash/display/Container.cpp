/*
 * Keeps the children in drawing order, with a second list of those children that are containers
 * themselves. addChild, removeChild and adopt change the child's parent link and the container
 * list together; the other ordering methods touch only the order of children. A child does not own
 * its parent, as the link back is weak.
 */
#include "qor/flash/display/Container.h"

#include <algorithm>

#include "core/Trace.h"

namespace qor::flash::display {

std::shared_ptr<Container> Container::create() {
    auto c = std::make_shared<Container>();
    c->construct();
    return c;
}

void Container::construct() {
    ScreenEntity::construct();
    children.clear();
    containerChildren.clear();
}

void Container::render(double offsetX, double offsetY) {
    // Positions add up through nested containers, since each passes its own sum on as the offset.
    const double ox = offsetX + x, oy = offsetY + y;
    children.walk([ox, oy](const std::shared_ptr<ScreenEntity>& child) { child->render(ox, oy); });
}

void Container::addChild(const std::shared_ptr<ScreenEntity>& child) {
    child->parent = self<Container>();
    children.push_back(child);
    if (auto c = std::dynamic_pointer_cast<Container>(child)) containerChildren.push_back(c);
}

void Container::removeChild(const std::shared_ptr<ScreenEntity>& child) {
    // A wrong parent is only traced; the removal then goes on as usual.
    if (child->parent.lock().get() != this) CORE_TRACE("removing a child from its non-parent");
    child->parent.reset();
    children.remove(child);
    if (auto c = std::dynamic_pointer_cast<Container>(child)) {
        auto ct = std::find(containerChildren.begin(), containerChildren.end(), c);
        if (ct != containerChildren.end()) containerChildren.erase(ct);
    }
}

void Container::pushBack(const std::shared_ptr<ScreenEntity>& child) {
    std::vector<std::shared_ptr<ScreenEntity>> rebuilt;
    rebuilt.reserve(children.size());
    for (auto& e : children) {
        // For the order A, B, C and child C, B is already in the new list when C is reached; C
        // takes its place and B follows, giving A, C, B. A child that is not in the list leaves
        // the order alone.
        if (e == child && !rebuilt.empty()) {
            auto before = std::move(rebuilt.back());
            rebuilt.back() = child;
            rebuilt.push_back(std::move(before));
        } else {
            rebuilt.push_back(e);
        }
    }
    children = std::move(rebuilt);
}

void Container::bringForward(const std::shared_ptr<ScreenEntity>& child) {
    std::vector<std::shared_ptr<ScreenEntity>> rebuilt;
    rebuilt.reserve(children.size());
    std::shared_ptr<ScreenEntity> held;
    for (auto& e : children) {
        if (e == child) {
            // The child is held back until the next one has been added: for A, B, C and child A
            // the result is B, A, C.
            held = e;
        } else {
            rebuilt.push_back(e);
            if (held) rebuilt.push_back(std::move(held));
            held = nullptr;
        }
    }
    // A last child has nothing after it to release it, so it is put back here.
    if (held) rebuilt.push_back(std::move(held));
    children = std::move(rebuilt);
}

void Container::bringToFront(const std::shared_ptr<ScreenEntity>& child) {
    // Nothing removed means the child is new here and needs a parent; otherwise that link is
    // already set. Removing every copy first leaves the child in the list once.
    if (children.removeAll(child) == 0) adopt(child);
    children.push_back(child);
}

void Container::pushToBack(const std::shared_ptr<ScreenEntity>& child) {
    if (children.removeAll(child) == 0) adopt(child);
    children.pushFront(child);
}

// The caller puts the child into children, because it knows which end is wanted.
void Container::adopt(const std::shared_ptr<ScreenEntity>& child) {
    child->parent = self<Container>();
    if (auto c = std::dynamic_pointer_cast<Container>(child)) containerChildren.push_back(c);
}

CORE_REGISTER(Container) {
    b.field("children", &Container::children);
    b.field("containerChildren", &Container::containerChildren);
    b.field("grabBitmapData", &Container::grabBitmapData);
    b.field("grabBitmapDataX", &Container::grabBitmapDataX);
    b.field("grabBitmapDataY", &Container::grabBitmapDataY);
}

}  // namespace qor::flash::display
