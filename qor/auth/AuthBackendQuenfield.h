#pragma once
// The account service of the game's server: plain GET requests whose arguments are path
// segments (escaped, so a "/" in a name stays in its segment) and short text replies. It
// remembers the user name, password and guest keys in the engine's small store. One request
// at a time: each reply handler reads the reply of its own request, and busy() holds until
// that request has ended.

#include <memory>
#include <string>
#include <vector>

#include "qor/auth/AuthBackend.h"

namespace qor::tools {
class SafeRequest;
}

namespace qor::auth {

class AuthBackendQuenfield : public AuthBackend {
public:
    CORE_CLASS(AuthBackendQuenfield, "qor.auth.AuthBackendQuenfield", AuthBackend)

    static constexpr const char* LOGIN_PATH = "/accounts/loginsilent/";
    static constexpr const char* CREATE_PATH = "/accounts/createsilent/";
    static constexpr const char* GUEST_PATH = "/accounts/readyanon/";

    int safeRequestType = 0;
    std::shared_ptr<tools::SafeRequest> sr;
    bool _ready = false;
    std::string _createdUsername, _createdPassword;
    std::string loginUsernameAttempt;

    bool busy() override;
    void useGuestAccount() override;
    void createAccount(const std::string& user, const std::string& password, const std::string& again,
                       const std::string& fourth, const std::string& fifth) override;
    void login(const std::string& user, const std::string& password, bool remember) override;
    bool firstRun() override;
    bool ready() override { return _ready; }

    virtual void loginDone(const std::string& reply);
    virtual void guestAccountDone(const std::string& reply);
    virtual void createAccountDone(const std::string& reply);

    // The text as one path segment: letters, digits and "-._~" as they are, the rest %XX.
    static std::string segment(const std::string& text);

private:
    // Sends a GET of the path; the handler gets this request's own reply, a failure none.
    void send(const std::string& path, void (AuthBackendQuenfield::*handler)(const std::string&));
    static std::string stored(const std::string& name);
    // "public,private" after removing every "created: ".
    void takeKeys(std::string reply);
};

}  // namespace qor::auth
