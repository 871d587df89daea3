#include "qor/Fader.h"

namespace qor {

CORE_REGISTER(Fader) {
    b.method("finished", [](Fader& f, const std::vector<core::Dynamic>&) { return f.finished(); });
    b.method("update", [](Fader& f, const std::vector<core::Dynamic>&) { f.update(); });
}

}  // namespace qor
