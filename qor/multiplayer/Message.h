#pragma once
// The base of the messages sent once through a sync set and queued on the receiving side.

#include "qor/multiplayer/SyncObject.h"

namespace qor::multiplayer {

class Message : public SyncObject {
public:
    CORE_CLASS(Message, "qor.multiplayer.Message", SyncObject)
};

}  // namespace qor::multiplayer
