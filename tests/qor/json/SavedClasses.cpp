#include "SavedClasses.h"

namespace savedtest {

CORE_FIELDS(Crate, count, weight, label, sealed, where, inside, marks, secret)
CORE_FIELDS(Marker)
CORE_FIELDS(Hook, onDone, level, extra)
CORE_FIELDS(Stamped, proto)

}  // namespace savedtest
