#pragma once
// This peer's connection to the other peers of a multiplayer game, through which the sync
// sets send their lines and receive the others'. The engine has no transport for it: every
// operation is here and does nothing or gives a fixed answer. A transport put behind it
// must give keys unique in a set (no space, no comma), deliver each line to every other peer
// in the order sent, and hand each received line to parseMessage.

#include <memory>
#include <string>
#include <vector>

#include "core/Object.h"

namespace qor::multiplayer {

class SyncSet;

class MultiplayerSession : public core::Object {
public:
    CORE_CLASS(MultiplayerSession, "qor.multiplayer.MultiplayerSession", core::Object)

    static constexpr int stateConnecting = 0;
    static constexpr int stateSentHandshake = 1;
    static constexpr int stateReady = 2;

    int state = stateConnecting;
    std::vector<std::shared_ptr<SyncSet>> syncSets;
    bool connected = false;
    std::string id;
    int bytesWritten = 0;
    std::string _url;
    bool hasBeenReady = false;
    int ticks = 0;
    int lastPing = 0;
    bool initialised = false;
    int writtenCount = 0;
    std::string bufferedOut;

    static std::vector<std::string> possibilities;  // never set

    virtual void startConnect() {}
    virtual std::string generateKey(int) { return ""; }
    virtual bool readyFirstTime() { return false; }
    virtual bool ready() { return state == stateReady; }
    virtual void handleDisconnection() {}
    virtual void close() {}
    virtual void updateInitialConnection() {}
    virtual void update() {}
    virtual void addSyncSet(const std::shared_ptr<SyncSet>&) {}
    virtual void removeSyncSet(const std::shared_ptr<SyncSet>&) {}
    virtual void parseMessage(const std::string&) {}
    virtual std::shared_ptr<SyncSet> getSyncSet(const std::string&) { return nullptr; }
    virtual bool shouldInitialise() { return false; }
    virtual void sendMessage(const std::string&) {}
    virtual std::string readMessage() { return ""; }
    static std::string getUrl() { return ""; }
};

}  // namespace qor::multiplayer
