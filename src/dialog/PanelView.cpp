/*
 * Keeps the single panel view that install hands over; installing null brings back the default,
 * under which nothing is a panel.
 */
#include "dialog/PanelView.h"

namespace dialog {

namespace {

std::unique_ptr<PanelView>& givenPanelView() {
    static std::unique_ptr<PanelView> given;
    return given;
}

}  // namespace

const PanelView& PanelView::installed() {
    static const PanelView none;
    const auto& given = givenPanelView();
    return given ? *given : none;
}

void PanelView::install(std::unique_ptr<PanelView> view) { givenPanelView() = std::move(view); }

}  // namespace dialog
