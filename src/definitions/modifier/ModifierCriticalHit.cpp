/*
 * Limits the critical-hit modifier to weapons by testing the definition's run-time class, so
 * classes derived from either weapon base pass too.
 */
#include "definitions/modifier/ModifierCriticalHit.h"

#include "definitions/item/SpecialWeapon.h"
#include "definitions/item/Weapon.h"

namespace definitions::modifier {

bool ModifierCriticalHit::appliesTo(const DefinitionBase& definition) const {
    return dynamic_cast<const item::Weapon*>(&definition) || dynamic_cast<const item::SpecialWeapon*>(&definition);
}

CORE_REGISTER(ModifierCriticalHit) {}

}  // namespace definitions::modifier
