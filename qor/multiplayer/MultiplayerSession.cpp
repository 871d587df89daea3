/*
 * Defines the session's shared list and registers its state fields by name; the operations have
 * their bodies in the header.
 */
#include "qor/multiplayer/MultiplayerSession.h"

#include "qor/multiplayer/SyncSet.h"

namespace qor::multiplayer {

std::vector<std::string> MultiplayerSession::possibilities;

CORE_REGISTER(MultiplayerSession) {
    CORE_ADD_FIELDS(MultiplayerSession, state, syncSets, connected, id, bytesWritten, _url, hasBeenReady, ticks,
                    lastPing, initialised, writtenCount, bufferedOut)
}

}  // namespace qor::multiplayer
