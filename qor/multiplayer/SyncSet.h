#pragma once
// A named set of synchronised objects shared by the peers of a session. It gives ids to the
// objects this peer adds, turns their flags into protocol lines for the session ("update",
// "message", "remove" + set name + id [+ data], words split by single spaces), applies the
// lines received, and queues received messages. Received data is only ever read into
// synchronised classes: a line naming any other class is dropped before anything is made.

#include <memory>
#include <string>
#include <vector>

#include "core/ClassInfo.h"
#include "core/Object.h"

namespace qor::multiplayer {

class SyncObject;
class Message;
class MultiplayerSession;

class SyncSet : public core::Object {
public:
    CORE_CLASS(SyncSet, "qor.multiplayer.SyncSet", core::Object)

    using ObjectPtr = std::shared_ptr<SyncObject>;
    using Parts = std::vector<std::string>;
    static constexpr int KEY_LENGTH = 10;

    static std::shared_ptr<SyncSet> create(const std::string& name);

    std::string name;
    const core::ClassInfo* cl = nullptr;  // not read
    std::shared_ptr<MultiplayerSession> session;
    std::vector<ObjectPtr> objects;
    std::vector<std::shared_ptr<Message>> messages;

    virtual ObjectPtr getObjByID(const std::string& id) const;
    virtual ObjectPtr get(const core::ClassInfo& cls) const;
    virtual std::vector<ObjectPtr> every(const core::ClassInfo& cls) const;
    virtual void sendUpdate(SyncObject& object);
    virtual void update();
    virtual void addObject(const ObjectPtr& object);
    virtual void sendMessage(Message& message);
    virtual void receiveMessage(const Parts& parts);
    virtual bool hasMessage(const core::ClassInfo& cls) const;
    virtual std::shared_ptr<Message> getMessage(const core::ClassInfo& cls);
    virtual void updateObject(const Parts& parts);
    virtual void handleDisconnection();
    // Removes the object on every peer and takes it out of this set's list.
    virtual void removeObject(const ObjectPtr& object);
    virtual void parseRemoveObject(const Parts& parts);

    // A received line in its parts, split at every space.
    static Parts split(const std::string& line);

private:
    void send(const std::string& line);
    std::string newKey();
};

}  // namespace qor::multiplayer
