#include "qor/tools/CollisionBox.h"

namespace qor::tools {

std::shared_ptr<CollisionBox> CollisionBox::create(std::shared_ptr<Points> list) {
    auto box = std::make_shared<CollisionBox>();
    box->construct(std::move(list));
    return box;
}

void CollisionBox::construct(std::shared_ptr<Points> list) { points = list ? std::move(list) : std::make_shared<Points>(); }

CORE_REGISTER(CollisionBox) {
    // A box always has a list of points: anything but an array sets an empty one.
    b.property("points", +[](const CollisionBox& box) { return box.points; },
               +[](CollisionBox& box, std::shared_ptr<CollisionBox::Points> v) {
                   box.points = v ? std::move(v) : std::make_shared<CollisionBox::Points>();
               });
}

}  // namespace qor::tools
