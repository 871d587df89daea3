/*
 * Builds random keys by drawing one character at a time from a fixed alphabet.
 */
#include "qor/tools/Logging.h"

#include "qor/tools/Random.h"

namespace qor::tools {

std::string Logging::generateKey(int length) {
    static constexpr char kAlphabet[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ123456789";
    std::string key;
    // Indexes 0 to 60 match the 26 + 26 + 9 characters; 61 would be the terminating zero.
    for (int i = 0; i < length; ++i) key += kAlphabet[Random::randInt(0, 60)];
    return key;
}

CORE_REGISTER(Logging) {}

}  // namespace qor::tools
