/*
 * Keeps one account backend for the whole program, so keys and login state stay on the same object
 * between calls until reset drops it.
 */
#include "qor/auth/AuthBackend.h"

#include "core/StaticReset.h"
#include "qor/auth/AuthBackendQuenfield.h"

namespace qor::auth {

std::shared_ptr<AuthBackend> AuthBackend::_singleton;
CORE_RESET(AuthBackend::reset);

std::shared_ptr<AuthBackend> AuthBackend::getSingleton() {
    if (!_singleton) _singleton = std::make_shared<AuthBackendQuenfield>();
    return _singleton;
}

CORE_REGISTER(AuthBackend) {
    CORE_ADD_FIELDS(AuthBackend, error, privateKey, publicKey, loggedInUsername, guest)
}

}  // namespace qor::auth
