#pragma once
// The hook for loading the client of an outside multiplayer service. This game loads none:
// the operations do nothing but note that loading is ready, and nothing calls them.

#include <memory>

#include "core/Dynamic.h"
#include "core/Object.h"

namespace qor::playerio {

class PlayerIO : public core::Object {
public:
    CORE_CLASS(PlayerIO, "qor.playerio.PlayerIO", core::Object)

    static std::shared_ptr<core::Object> loader;  // never set
    static bool ready;

    static void load() {}
    static void update() {}
    static void loadingReady() { ready = true; }
    static void loadingError(const core::Dynamic&) {}

    static void reset();  // for tests
};

}  // namespace qor::playerio
