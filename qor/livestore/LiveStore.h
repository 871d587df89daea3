#pragma once
// The engine's store of one game-data object, kept in "<shortName>_save.dat" in the save
// folder as "json/" or "jsnc/" text. Made once, on first use, it reads the file; `write`
// puts the object back. Its remote side (server keys, a remote copy, a ready state) is
// declared but does nothing here, so the store never reports a server key.

#include <memory>
#include <string>

#include "core/Dynamic.h"
#include "core/Object.h"

namespace qor::livestore {

class LiveStore : public core::Object {
public:
    CORE_CLASS(LiveStore, "qor.livestore.LiveStore", core::Object)

    static std::shared_ptr<LiveStore> getSingleton();
    void construct();

    bool ready = false;
    core::Dynamic objectRemote;
    core::Dynamic objectLocal;
    core::Dynamic object;
    std::string game;
    bool hasServerKey = false;
    std::string public_key, private_key;
    bool delayLocalRemote = false;
    int requests = 0;

    static std::shared_ptr<LiveStore> _singleton;
    static bool delayParsing;
    static const std::string saveUrl;
    static bool dataError;
    static int errorCount;

    // The store file's name.
    static std::string fileName();

    virtual void getServerKey() {}
    virtual void gotLocalServerKey() {}
    virtual void getRemote() {}
    // Reads the file into objectLocal. A file whose text starts like an object but does not
    // parse is read as no object (and traced), never stopping the menu that asked.
    virtual void getLocal();
    virtual void finishDelayedParsing() {}
    virtual void finish() {}
    virtual void handleReady() {}
    // Writes the object, compressed when the configuration says so; a compression that does
    // not come back leaves the file as it was.
    virtual void write();
    virtual void update() {}

    static void reset();  // for tests
};

}  // namespace qor::livestore
