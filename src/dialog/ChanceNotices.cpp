/*
 * Holds the installed notices in a function-local static, built on first use. Until install
 * supplies some, callers get a default whose makers return null.
 */
#include "dialog/ChanceNotices.h"

namespace dialog {

namespace {

std::unique_ptr<ChanceNotices>& givenChanceNotices() {
    static std::unique_ptr<ChanceNotices> given;
    return given;
}

}  // namespace

const ChanceNotices& ChanceNotices::installed() {
    static const ChanceNotices none;
    const auto& given = givenChanceNotices();
    return given ? *given : none;
}

void ChanceNotices::install(std::unique_ptr<ChanceNotices> notices) { givenChanceNotices() = std::move(notices); }

}  // namespace dialog
