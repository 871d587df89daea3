/*
 * Owns the installed map view; a second install destroys the first, so a reference from installed
 * must not be kept across it.
 */
#include "dialog/MapView.h"

namespace dialog {

namespace {

std::unique_ptr<MapView>& givenMapView() {
    static std::unique_ptr<MapView> given;
    return given;
}

}  // namespace

const MapView& MapView::installed() {
    static const MapView none;
    const auto& given = givenMapView();
    return given ? *given : none;
}

void MapView::install(std::unique_ptr<MapView> view) { givenMapView() = std::move(view); }

}  // namespace dialog
