#pragma once
// A small state record kept in step between the peers of a multiplayer game. It belongs to
// one sync set, which gives it an id unique in the set; its class names its persistent
// fields (getFields), whose order is part of the wire format of field patches. The owner
// raises `dirty` to send it whole and `shouldPatch` to send its changed fields.

#include <map>
#include <memory>
#include <string>

#include "core/Object.h"

namespace qor::multiplayer {

class SyncSet;

class SyncObject : public core::Object {
public:
    CORE_CLASS(SyncObject, "qor.multiplayer.SyncObject", core::Object)

    std::string id;  // empty until a set gives one
    int updateId = 0;
    bool ownedByPlayer = true;
    bool dirty = false;
    bool shouldPatch = false;
    std::map<std::string, std::string> oldValues;  // the fields' texts at the last patch
    bool _removed = false;
    std::weak_ptr<SyncSet> set;

    // After received data was written into the object.
    virtual void _updated() {}
    // The object's JSON text, compressed when the configuration says so.
    virtual std::string serialise();
    virtual void removed() { _removed = true; }
    // Removes the object on every peer; an object in no set is only marked removed.
    virtual void remove();
    // Writes this object's listed fields into the target's fields of the same names.
    virtual void applyTo(const std::shared_ptr<core::Object>& target);
};

}  // namespace qor::multiplayer
