#pragma once
// A position record of the multiplayer layer: where an entity is, how it moves and turns.

#include "qor/multiplayer/SyncObject.h"

namespace qor::multiplayer {

class MultiplayerEntityPosition : public SyncObject {
public:
    CORE_CLASS(MultiplayerEntityPosition, "qor.multiplayer.MultiplayerEntityPosition", SyncObject)

    double x = 0, y = 0, dx = 0, dy = 0, rotation = 0, dRotation = 0;
    bool beenUpdated = false;  // received data arrived; the reader clears it

    void _updated() override { beenUpdated = true; }
};

}  // namespace qor::multiplayer
