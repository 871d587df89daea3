#pragma once
// An entity that keeps the entities of one class in its scene in step with the synchronised
// objects of one class in one set: each tick it makes an entity for every object that has
// none ("mapperId" and "mapperObject" in the entity's vars name its object) and removes every
// entity whose object is gone; entities of the class without a "mapperId" are left alone.
// Until its set and both classes are given it does nothing.

#include <memory>
#include <vector>

#include "core/ClassInfo.h"
#include "qor/game/Entity.h"

namespace qor::multiplayer {

class SyncSet;

class MultiplayerObjectMapper : public game::Entity {
public:
    CORE_CLASS(MultiplayerObjectMapper, "qor.multiplayer.MultiplayerObjectMapper", game::Entity)

    static std::shared_ptr<MultiplayerObjectMapper> create();

    std::shared_ptr<SyncSet> syncSet;
    const core::ClassInfo* syncClass = nullptr;
    const core::ClassInfo* entityClass = nullptr;
    std::vector<Ptr> entities;  // not used

    void _update() override;
};

}  // namespace qor::multiplayer
