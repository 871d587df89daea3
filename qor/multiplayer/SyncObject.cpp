/*
 * Gives synchronised objects their text form, their removal and a field-by-field copy into another
 * object. The object must be held by a shared_ptr, since serialise() and remove() ask for one.
 */
#include "qor/multiplayer/SyncObject.h"

#include "qor/Config.h"
#include "qor/json/JSON.h"
#include "qor/multiplayer/SyncSet.h"

namespace qor::multiplayer {

std::string SyncObject::serialise() {
    const core::Dynamic value(shared_from_this());
    return Config::compressGameData ? json::JSON::encodeAndCompress(value) : json::JSON::encode(value);
}

// For an object in a set, removeObject() calls removed() again, so overrides must bear running
// twice.
void SyncObject::remove() {
    removed();
    if (const auto s = set.lock()) s->removeObject(std::static_pointer_cast<SyncObject>(shared_from_this()));
}

void SyncObject::applyTo(const std::shared_ptr<core::Object>& target) {
    if (!target) return;
    for (const auto& name : getFields()) core::setField(*target, name, core::getField(*this, name));
}

CORE_REGISTER(SyncObject) { CORE_ADD_FIELDS(SyncObject, id, updateId, ownedByPlayer, dirty, shouldPatch, _removed) }

}  // namespace qor::multiplayer
