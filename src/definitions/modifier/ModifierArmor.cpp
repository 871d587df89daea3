/*
 * Registers the armor modifier, whose behaviour sits in its header.
 */
#include "definitions/modifier/ModifierArmor.h"

namespace definitions::modifier {

CORE_REGISTER(ModifierArmor) {}

}  // namespace definitions::modifier
