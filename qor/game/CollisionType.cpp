/*
 * Stores and searches the one-way links between kinds: adding B to A leaves B's list as it was. A
 * kind added twice is stored twice, with the same answer from the search.
 */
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
}

}  // namespace qor::game
