/*
 * Lists the roll bar's two fractions as the item's fields.
 */
#include "dialog/DialogPromptRandomChance.h"

namespace dialog {

CORE_FIELDS(DialogPromptRandomChance, rolla, rollb)

}  // namespace dialog
