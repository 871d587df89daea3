/*
 * Stores the port view and lends it out by reference; ownership stays here, and before install
 * callers get the no-port default.
 */
#include "dialog/PortView.h"

namespace dialog {

namespace {

std::unique_ptr<PortView>& givenPortView() {
    static std::unique_ptr<PortView> given;
    return given;
}

}  // namespace

const PortView& PortView::installed() {
    static const PortView none;
    const auto& given = givenPortView();
    return given ? *given : none;
}

void PortView::install(std::unique_ptr<PortView> view) { givenPortView() = std::move(view); }

}  // namespace dialog
