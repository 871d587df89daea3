#pragma once
// The user the level editor works for on the game-data service: a name and the login key
// that proves it. Everything lives in statics; an instance carries nothing (the editor
// keeps one).

#include <string>

#include "core/Object.h"

namespace qor::templates {

class LoggedIn : public core::Object {
public:
    CORE_CLASS(LoggedIn, "qor.templates.LoggedIn", core::Object)

    static inline std::string name;
    static inline std::string key;

    // Logs in the configured editor user.
    static void initialise();
    static bool loggedIn() { return !name.empty(); }
    static const std::string& loggedInName() { return name; }
    static const std::string& loggedInKey() { return key; }

    static void reset();  // nobody logged in (for tests)
};

}  // namespace qor::templates
