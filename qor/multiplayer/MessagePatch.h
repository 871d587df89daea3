#pragma once
// A field patch: the changed fields of several objects in one text, "u,<id>" opening each
// object's run, then "<field index>,<value>" pairs. One patch is built at a time for the
// whole program and sent by the next set update.

#include <memory>
#include <string>

#include "qor/multiplayer/Message.h"

namespace qor::multiplayer {

class MessagePatch : public Message {
public:
    CORE_CLASS(MessagePatch, "qor.multiplayer.MessagePatch", Message)

    std::string updf;

    static std::shared_ptr<MessagePatch> currentPatch;

    virtual void push(const std::string& item);
    // Appends the object's run: its changed fields since its last run (all at first).
    static void appendObj(SyncObject& object);
    // Applies the text to the objects of the patch's set.
    virtual void apply();

    static void reset() { currentPatch = nullptr; }  // for tests
};

}  // namespace qor::multiplayer
