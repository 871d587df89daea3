/*
 * Holds the given view in a function-local static, made on first use; until install is called,
 * installed answers with a default that opens nothing.
 */
#include "dialog/DialogView.h"

namespace dialog {

namespace {

std::unique_ptr<DialogView>& givenDialogView() {
    static std::unique_ptr<DialogView> given;
    return given;
}

}  // namespace

const DialogView& DialogView::installed() {
    static const DialogView none;
    const auto& given = givenDialogView();
    return given ? *given : none;
}

void DialogView::install(std::unique_ptr<DialogView> view) { givenDialogView() = std::move(view); }

}  // namespace dialog
