#pragma once
// A plain holder of a point list, kept with the collision polygon tools.

#include <memory>
#include <vector>

#include "core/Object.h"
#include "qor/tools/Point.h"

namespace qor::tools {

class CollisionBox : public core::Object {
public:
    CORE_CLASS(CollisionBox, "qor.tools.CollisionBox", core::Object)

    using Points = std::vector<std::shared_ptr<Point>>;

    // The list given itself, not a copy; a new empty one when none is given.
    static std::shared_ptr<CollisionBox> create(std::shared_ptr<Points> points = nullptr);
    void construct(std::shared_ptr<Points> list = nullptr);

    std::shared_ptr<Points> points;
};

}  // namespace qor::tools
