#pragma once
// The engine's client of an online account service: log in to a named account, create one,
// or use a guest account; each hands back a key pair that names the account to later online
// calls. The base does nothing; the one implementation talks to the game's server. A screen
// that drives it calls an operation, then polls ready() and shows `error`. The game calls
// none of it.

#include <functional>
#include <memory>
#include <string>

#include "core/Object.h"

namespace qor::auth {

class AuthBackend : public core::Object {
public:
    CORE_CLASS(AuthBackend, "qor.auth.AuthBackend", core::Object)

    std::string error;
    std::string privateKey;
    std::string publicKey;
    std::string loggedInUsername;
    bool guest = false;
    std::function<void()> createAccountSuccessful;

    static std::shared_ptr<AuthBackend> _singleton;
    // The backend; the first call makes the server's implementation.
    static std::shared_ptr<AuthBackend> getSingleton();

    virtual bool busy() { return false; }
    virtual void useGuestAccount() {}
    virtual void createAccount(const std::string&, const std::string&, const std::string&, const std::string&,
                               const std::string&) {}
    virtual void login(const std::string&, const std::string&, bool) {}
    virtual bool firstRun() { return false; }
    virtual bool ready() { return false; }

    static void reset() { _singleton = nullptr; }  // for tests
};

}  // namespace qor::auth
