/*
 * Matches objects and entities by id once a tick, through two indexes built before anything
 * changes. The first pass makes an entity for each object id missing from the entity index; the
 * second removes mapped entities whose id is missing from the object index. The id kept in the
 * entity's vars is the only link between the passes and from one tick to the next.
 */
#include "qor/multiplayer/MultiplayerObjectMapper.h"

#include <map>
#include <string>

#include "qor/game/EntityManager.h"
#include "qor/game/Scene.h"
#include "qor/multiplayer/SyncObject.h"
#include "qor/multiplayer/SyncSet.h"

namespace qor::multiplayer {

std::shared_ptr<MultiplayerObjectMapper> MultiplayerObjectMapper::create() {
    auto m = std::make_shared<MultiplayerObjectMapper>();
    m->construct();
    return m;
}

void MultiplayerObjectMapper::_update() {
    const auto s = getScene();
    if (!syncSet || !syncClass || !entityClass || !s) return;
    std::map<std::string, std::shared_ptr<SyncObject>> objectIndex;
    for (const auto& o : syncSet->every(*syncClass)) objectIndex[o->id] = o;
    std::map<std::string, Ptr> entityIndex;
    for (const auto& e : *s->entities->every(*entityClass))
        if (e->vars->exists("mapperId")) entityIndex[e->vars->get("mapperId").toString()] = e;
    for (const auto& o : syncSet->every(*syncClass)) {
        if (entityIndex.count(o->id)) continue;
        // If entityClass does not derive from Entity the cast gives null, and the object is passed
        // over and tried again next tick.
        const auto made = std::dynamic_pointer_cast<game::Entity>(core::Registry::make(entityClass->name()));
        if (!made) continue;
        made->vars->set("mapperId", core::Dynamic(o->id));
        made->vars->set("mapperObject", core::Dynamic(std::static_pointer_cast<core::Object>(o)));
    }
    const auto mapped = *s->entities->every(*entityClass);  // a copy: removal changes the list
    for (const auto& e : mapped) {
        // Entities without a "mapperId" (the mapper itself among them) are not mapped ones.
        if (e->vars->exists("mapperId") && !objectIndex.count(e->vars->get("mapperId").toString())) e->remove();
    }
}

CORE_REGISTER(MultiplayerObjectMapper) { CORE_ADD_FIELDS(MultiplayerObjectMapper, syncSet, entities) }

}  // namespace qor::multiplayer
