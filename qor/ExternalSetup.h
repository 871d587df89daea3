#pragma once
// The engine's set-up entry for an outside host: switches the multiplayer service on with
// the host's game code. Nothing in the game calls it.

#include <string>

#include "core/Object.h"

class ExternalSetup : public core::Object {
public:
    // Registered as "ExternalSetup": an outside host's entry, found by this bare name
    // (docs/architecture.md, names registered under another package).
    CORE_CLASS(ExternalSetup, "ExternalSetup", core::Object)

    static void init(const std::string& code);
};
