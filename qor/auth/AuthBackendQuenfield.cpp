/*
 * Turns each account operation into a request path, sends it, and lets the matching handler read
 * the reply into keys and state. What a handler needs but the reply lacks, such as the user name,
 * is kept in members before sending. Stored guest keys link the operations: a guest login reuses
 * them and a new account sends them along.
 */
#include "qor/auth/AuthBackendQuenfield.h"

#include "qor/Config.h"
#include "qor/livestore/NativeStore.h"
#include "qor/tools/Net.h"
#include "qor/tools/SafeRequest.h"

namespace qor::auth {

using livestore::NativeStore;

namespace {
// Searches from the start after each removal, so a match formed by joining the remaining text goes
// too. The text to remove must not be empty, or the loop would never end.
void removeAll(std::string& text, const std::string& what) {
    for (auto at = text.find(what); at != std::string::npos; at = text.find(what)) text.erase(at, what.size());
}
}  // namespace

std::string AuthBackendQuenfield::segment(const std::string& text) { return tools::Net::encodeComponent(text) + "/"; }

// A missing value and an empty one look the same to callers, who test for empty.
std::string AuthBackendQuenfield::stored(const std::string& name) {
    const auto values = NativeStore::getValues({name});
    return values.empty() ? std::string() : values[0];
}

bool AuthBackendQuenfield::busy() { return sr && !sr->finished && !sr->failed; }

void AuthBackendQuenfield::send(const std::string& path, void (AuthBackendQuenfield::*handler)(const std::string&)) {
    std::weak_ptr<AuthBackendQuenfield> weak = self<AuthBackendQuenfield>();
    // The callback needs its own request, which exists only once create has returned, so it gets a
    // holder that is filled afterwards. The holder is weak so that the callback doesn't keep its
    // request alive; if the request or the backend is gone, the reply is dropped.
    auto request = std::make_shared<std::weak_ptr<tools::SafeRequest>>();
    sr = tools::SafeRequest::create(Config::serverUrl + path, [weak, request, handler] {
        const auto backend = weak.lock();
        const auto own = request->lock();
        if (!backend || !own || own->failed) return;
        (backend.get()->*handler)(own->data);
    });
    *request = sr;
}

void AuthBackendQuenfield::login(const std::string& user, const std::string& password, bool remember) {
    loginUsernameAttempt = user;
    if (user.empty()) {
        error = "Error: Enter a user name!";
        return;
    }
    if (password.empty()) {
        error = "Error: Enter a password!";
        return;
    }
    // Without remember, empty strings overwrite whatever an earlier login stored.
    NativeStore::setValues({"lsuser", "lspassword"}, {remember ? user : "", remember ? password : ""});
    send(LOGIN_PATH + segment(user) + segment(password), &AuthBackendQuenfield::loginDone);
}

// "created: abc,def,ghi" gives public "abc" and private "def"; the rest after the second comma is
// ignored. Without a comma the whole reply is the public key and the private key is empty.
void AuthBackendQuenfield::takeKeys(std::string reply) {
    removeAll(reply, "created: ");
    const auto comma = reply.find(',');
    publicKey = reply.substr(0, comma);
    privateKey.clear();
    if (comma == std::string::npos) return;
    const auto next = reply.find(',', comma + 1);
    privateKey = reply.substr(comma + 1, next == std::string::npos ? std::string::npos : next - comma - 1);
}

void AuthBackendQuenfield::loginDone(const std::string& reply) {
    if (reply.find("Error") != std::string::npos) {
        _ready = false;
        error = reply;
        return;
    }
    _ready = true;
    takeKeys(reply);
    // Taken from the attempt, as the reply carries no name.
    loggedInUsername = loginUsernameAttempt;
}

void AuthBackendQuenfield::createAccount(const std::string& user, const std::string& password, const std::string& again,
                                         const std::string& fourth, const std::string& fifth) {
    if (password != again) {
        error = "Error: Passwords do not match!";
        return;
    }
    if (password.empty()) {
        error = "Error: Enter a password!";
        return;
    }
    _createdUsername = user;
    _createdPassword = password;
    std::string path = CREATE_PATH + segment(user) + segment(password) + segment(fourth) + segment(fifth);
    const std::string guestPublic = stored("guest_pub");
    // A stored guest key pair follows the four account segments, making six.
    if (!guestPublic.empty()) path += segment(guestPublic) + segment(stored("guest_priv"));
    send(path, &AuthBackendQuenfield::createAccountDone);
}

void AuthBackendQuenfield::createAccountDone(const std::string& reply) {
    // Any "Error" is a failure, with or without a colon after it.
    if (reply.find("Error") != std::string::npos) {
        error = reply;
        return;
    }
    takeKeys(reply);
    NativeStore::setValues({"lsuser", "lspassword"}, {_createdUsername, _createdPassword});
    // Runs last, so the callback finds the new keys and the stored login in place.
    if (createAccountSuccessful) createAccountSuccessful();
}

void AuthBackendQuenfield::useGuestAccount() {
    const std::string guestPublic = stored("guest_pub"), guestPrivate = stored("guest_priv");
    std::string path = GUEST_PATH;
    // Both keys are needed, else the bare path is sent. They are taken over before the reply
    // because an "OK" brings no keys, while a "created" reply replaces them.
    if (!guestPublic.empty() && !guestPrivate.empty()) {
        path += segment(guestPublic) + segment(guestPrivate);
        publicKey = guestPublic;
        privateKey = guestPrivate;
    }
    send(path, &AuthBackendQuenfield::guestAccountDone);
}

void AuthBackendQuenfield::guestAccountDone(const std::string& reply) {
    if (reply == "OK") {
        _ready = true;
    } else if (reply.find("created") != std::string::npos) {
        _ready = true;
        takeKeys(reply);
        NativeStore::setValues({"guest_pub", "guest_priv"}, {publicKey, privateKey});
    }
    guest = true;
}

// A login made without remember stores an empty name, so it still counts as a first run if no
// guest key exists.
bool AuthBackendQuenfield::firstRun() { return stored("lsuser").empty() && stored("guest_pub").empty(); }

CORE_REGISTER(AuthBackendQuenfield) {
    CORE_ADD_FIELDS(AuthBackendQuenfield, safeRequestType, sr, _ready, _createdUsername, _createdPassword,
                    loginUsernameAttempt)
}

}  // namespace qor::auth
