#pragma once
// A tree that arranges interface entities: leaves hold one entity each; columns, rows and
// fixed-size boxes (the subclasses) hold child layouts. compute works out, as the tree is
// built inside out, each layout's size and where each child's centre lies in its parent's
// box (from the box's top-left corner); flatten then walks the tree once and places every
// leaf's entity, with the centre of the whole tree at the point given.

#include <memory>
#include <vector>

#include "core/Object.h"

namespace qor::game {
class Entity;
}

namespace qor::layout {

class Layout : public core::Object {
public:
    CORE_CLASS(Layout, "qor.layout.Layout", core::Object)

    using Ptr = std::shared_ptr<Layout>;
    using List = std::vector<Ptr>;
    using Entities = std::vector<std::shared_ptr<game::Entity>>;

    // A leaf around one entity, computed.
    static Ptr leaf(const std::shared_ptr<game::Entity>& entity);

    std::shared_ptr<game::Entity> entity;  // a leaf's entity
    std::shared_ptr<List> children;        // a container's layouts
    double x = 0, y = 0;
    double _width = 0, _height = 0;

    virtual double getWidth() const;
    virtual double getHeight() const;
    virtual void compute() {}
    // The entities in tree order, each placed at its leaf's centre.
    virtual Entities flatten(double offsetX = 0, double offsetY = 0);
    // The largest width (height) among the layouts, never below 0.
    virtual double greatestWidth(const List& layouts) const;
    virtual double greatestHeight(const List& layouts) const;

protected:
    const List& childList() const;
};

}  // namespace qor::layout
