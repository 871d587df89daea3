#include "qor/tools/CollisionBox.h"

namespace qor::tools {

std::shared_ptr<CollisionBox> CollisionBox::create(std::shared_ptr<Points> list) {
    auto box = std::make_shared<CollisionBox>();
    box->construct(std::move(list));
    return box;
}

void CollisionBox::construct(std::shared_ptr<Points> list) { points = list ? std::move(list) : std::make_shared<Points>(); }

CORE_REGISTER(CollisionBox) {
    b.property("points", +[](const CollisionBox& box) { return core::toDynamic(*box.points); },
               +[](CollisionBox& box, core::Dynamic v) {
                   box.points = std::make_shared<CollisionBox::Points>(core::fromDynamic<CollisionBox::Points>(v));
               });
}

}  // namespace qor::tools
