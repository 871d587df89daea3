/*
 * Registers the message base type, which adds no saved fields.
 */
#include "qor/multiplayer/Message.h"

namespace qor::multiplayer {

CORE_REGISTER(Message) {}

}  // namespace qor::multiplayer
