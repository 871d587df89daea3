/*
 * Registers the record's motion as saved fields, and beenUpdated apart from them as local state.
 */
#include "qor/multiplayer/MultiplayerEntityPosition.h"

namespace qor::multiplayer {

CORE_REGISTER(MultiplayerEntityPosition) {
    CORE_SAVE(MultiplayerEntityPosition, x, y, dx, dy, rotation, dRotation);
    CORE_ADD_FIELDS(MultiplayerEntityPosition, beenUpdated)
}

}  // namespace qor::multiplayer
