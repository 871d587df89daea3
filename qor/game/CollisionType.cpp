#include "qor/game/CollisionType.h"

#include <algorithm>

#include "qor/game/Entity.h"

namespace qor::game {

void CollisionType::addInteraction(const std::shared_ptr<CollisionType>& other) { interactions.push_back(other); }

bool CollisionType::interactsWith(const std::shared_ptr<CollisionType>& other) const {
    return std::find(interactions.begin(), interactions.end(), other) != interactions.end();
}

CORE_REGISTER(CollisionType) {
    b.field("interactions", &CollisionType::interactions);
    b.field("entities", &CollisionType::entities);
    b.method("addInteraction", [](CollisionType& t, const std::vector<core::Dynamic>& a) {
        if (auto o = a.empty() ? nullptr : a[0].as<CollisionType>()) t.addInteraction(o);
    });
    b.method("interactsWith", [](CollisionType& t, const std::vector<core::Dynamic>& a) {
        return t.interactsWith(a.empty() ? nullptr : a[0].as<CollisionType>());
    });
}

}  // namespace qor::game
