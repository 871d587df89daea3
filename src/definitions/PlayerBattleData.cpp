#include "definitions/PlayerBattleData.h"

namespace definitions {

CORE_REGISTER(PlayerBattleData) {}

}  // namespace definitions
