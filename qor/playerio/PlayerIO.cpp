/*
 * Holds the loader and the ready flag, and registers reset() to put both back.
 */
#include "qor/playerio/PlayerIO.h"

#include "core/StaticReset.h"

namespace qor::playerio {

std::shared_ptr<core::Object> PlayerIO::loader;
bool PlayerIO::ready = false;

void PlayerIO::reset() {
    loader = nullptr;
    ready = false;
}
CORE_RESET(PlayerIO::reset);

CORE_REGISTER(PlayerIO) {}

}  // namespace qor::playerio
