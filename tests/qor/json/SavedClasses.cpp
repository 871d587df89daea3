/*
 * Registers the fields of the test classes by name; the saved lists also set the order in which
 * the encoder writes them, and secret is registered outside its list.
 */
#include "SavedClasses.h"

namespace savedtest {

CORE_REGISTER(Crate) {
    CORE_SAVE(Crate, count, weight, label, sealed, where, inside, marks);
    b.field("secret", &Crate::secret);
}
CORE_SAVED(Marker)
CORE_SAVED(Hook, onDone, level, extra)
CORE_SAVED(Stamped, proto)

}  // namespace savedtest
