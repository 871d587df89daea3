/*
 * Keeps the list of shared objects and turns changes to it into lines, and received lines back
 * into changes. update() sends flagged objects, then the collected patch, and last applies the
 * patches waiting in the message queue. Received lines are cut by split() and their parts go to
 * updateObject(), receiveMessage() or parseRemoveObject(), none of which sends anything itself, so
 * a change is not echoed back.
 */
#include "qor/multiplayer/SyncSet.h"

#include <algorithm>
#include <exception>

#include "core/Trace.h"
#include "qor/json/JSON.h"
#include "qor/multiplayer/Message.h"
#include "qor/multiplayer/MessagePatch.h"
#include "qor/multiplayer/MultiplayerSession.h"
#include "qor/multiplayer/SyncObject.h"

namespace qor::multiplayer {

namespace {

// The data word of a received line as an object of that class, or none: text naming any
// other class, or that does not decode, is dropped.
template <class T>
std::shared_ptr<T> readData(const SyncSet::Parts& parts) {
    // The parts are command, set name, id and data. Only the fourth is read, so the data must hold
    // no space.
    if (parts.size() < 4) return nullptr;
    try {
        return json::JSON::decodeOnly(parts[3], T::staticClass().name()).template as<T>();
    } catch (const std::exception& e) {
        CORE_TRACE(std::string("dropped a received line: ") + e.what());
        return nullptr;
    }
}

}  // namespace

std::shared_ptr<SyncSet> SyncSet::create(const std::string& name) {
    auto s = std::make_shared<SyncSet>();
    s->name = name;
    return s;
}

// Two spaces in a row give an empty part, and an empty line gives one empty part, so the result
// has at least one entry.
SyncSet::Parts SyncSet::split(const std::string& line) {
    Parts parts;
    std::size_t start = 0;
    for (;;) {
        const auto space = line.find(' ', start);
        parts.push_back(line.substr(start, space == std::string::npos ? std::string::npos : space - start));
        if (space == std::string::npos) return parts;
        start = space + 1;
    }
}

void SyncSet::send(const std::string& line) {
    if (session) session->sendMessage(line);
}

std::string SyncSet::newKey() { return session ? session->generateKey(KEY_LENGTH) : std::string(); }

SyncSet::ObjectPtr SyncSet::getObjByID(const std::string& id) const {
    for (const auto& o : objects)
        if (o->id == id) return o;
    return nullptr;
}

SyncSet::ObjectPtr SyncSet::get(const core::ClassInfo& cls) const {
    for (const auto& o : objects)
        if (o->getClass().isA(cls)) return o;
    return nullptr;
}

// The result is a separate list, so a caller may add or remove objects while walking it.
std::vector<SyncSet::ObjectPtr> SyncSet::every(const core::ClassInfo& cls) const {
    std::vector<ObjectPtr> found;
    for (const auto& o : objects)
        if (o->getClass().isA(cls)) found.push_back(o);
    return found;
}

// The id must be set before the line is built, which names it. A raised dirty flag is left as it
// is, so the object goes out again at the next update.
void SyncSet::addObject(const ObjectPtr& object) {
    object->set = std::static_pointer_cast<SyncSet>(shared_from_this());
    object->id = newKey();
    objects.push_back(object);
    send("update " + name + " " + object->id + " " + object->serialise());
}

void SyncSet::sendUpdate(SyncObject& object) {
    const std::string data = object.serialise();
    // Empty text sends nothing, yet the flag is still cleared, so the send is not retried.
    if (!data.empty()) send("update " + name + " " + object.id + " " + data);
    object.dirty = false;
}

void SyncSet::sendMessage(Message& message) {
    message.id = newKey();
    send("message " + name + " " + message.id + " " + message.serialise());
}

// Pass a pointer held outside the objects list: erasing shifts the entries, and the id is read
// afterwards.
void SyncSet::removeObject(const ObjectPtr& object) {
    object->removed();
    objects.erase(std::remove(objects.begin(), objects.end(), object), objects.end());
    send("remove " + name + " " + object->id);
}

void SyncSet::update() {
    const auto snapshot = objects;  // a full send may not change the list, but stays safe if it does
    for (const auto& o : snapshot) {
        if (o->dirty) sendUpdate(*o);
        // Runs of all flagged objects gather in one patch, sent below as a single message. An
        // object with both flags goes out whole first, so its patch line follows its full state.
        if (o->shouldPatch) {
            MessagePatch::appendObj(*o);
            o->shouldPatch = false;
        }
    }
    if (MessagePatch::currentPatch) {
        const auto patch = MessagePatch::currentPatch;
        sendMessage(*patch);
        MessagePatch::currentPatch = nullptr;
    }
    while (hasMessage(MessagePatch::staticClass())) {
        const auto patch = std::static_pointer_cast<MessagePatch>(getMessage(MessagePatch::staticClass()));
        patch->apply();
    }
}

// The message waits in the queue until getMessage() takes it; update() takes only patches, so
// other classes need a reader of their own.
void SyncSet::receiveMessage(const Parts& parts) {
    const auto message = readData<Message>(parts);
    if (!message) return;
    message->ownedByPlayer = false;
    message->id = parts[2];
    message->set = std::static_pointer_cast<SyncSet>(shared_from_this());
    messages.push_back(message);
}

bool SyncSet::hasMessage(const core::ClassInfo& cls) const {
    return std::any_of(messages.begin(), messages.end(), [&](const auto& m) { return m->getClass().isA(cls); });
}

// Takes the oldest message of the class or of a class derived from it, and null when there is
// none.
std::shared_ptr<Message> SyncSet::getMessage(const core::ClassInfo& cls) {
    const auto found =
        std::find_if(messages.begin(), messages.end(), [&](const auto& m) { return m->getClass().isA(cls); });
    if (found == messages.end()) return nullptr;
    const auto message = *found;
    messages.erase(found);
    return message;
}

void SyncSet::updateObject(const Parts& parts) {
    const auto decoded = readData<SyncObject>(parts);
    if (!decoded) return;
    const std::string& id = parts[2];
    // A known id is written into the existing object, so pointers held elsewhere, such as an
    // entity's position record, keep seeing new data.
    if (const auto existing = getObjByID(id)) {
        for (const auto& field : existing->getFields()) core::setField(*existing, field, core::getField(*decoded, field));
        ++existing->updateId;
        existing->_updated();
        return;
    }
    decoded->ownedByPlayer = false;
    decoded->id = id;
    decoded->set = std::static_pointer_cast<SyncSet>(shared_from_this());
    // Ownership, id and set are in place before the hook runs, but the object is not yet in the
    // list, so the hook cannot find it by id.
    decoded->_updated();
    objects.push_back(decoded);
}

// A removed() override must not change this set's list: the loop is walking it, and the copy made
// beforehand then replaces it.
void SyncSet::parseRemoveObject(const Parts& parts) {
    if (parts.size() < 3) return;
    std::vector<ObjectPtr> kept;
    for (const auto& o : objects)
        if (o->id != parts[2]) kept.push_back(o);
    for (const auto& o : objects)
        if (o->id == parts[2]) o->removed();
    objects = std::move(kept);
}

void SyncSet::handleDisconnection() {
    std::vector<ObjectPtr> kept;
    for (const auto& o : objects) {
        if (o->ownedByPlayer) {
            kept.push_back(o);
        } else {
            o->removed();
            // Set here as well, for overrides of removed() that do not call the base.
            o->_removed = true;
        }
    }
    objects = std::move(kept);
}

CORE_REGISTER(SyncSet) { CORE_ADD_FIELDS(SyncSet, name, session, objects, messages) }

}  // namespace qor::multiplayer
