#include "base/MapView.h"

namespace base {

namespace {
std::unique_ptr<const MapView>& mapViewInstalled() {
    static std::unique_ptr<const MapView> view = std::make_unique<MapView>();
    return view;
}
}  // namespace

bool MapView::isMap(const qor::game::Scene*) const { return false; }
bool MapView::showsSolarSystem(const qor::game::Scene&) const { return false; }
int MapView::systemShown(const qor::game::Scene&) const { return 0; }
std::shared_ptr<qor::game::Entity> MapView::planetOfDock(const qor::game::Scene&, int) const { return nullptr; }

const MapView& MapView::installed() { return *mapViewInstalled(); }

void MapView::install(std::unique_ptr<const MapView> view) {
    mapViewInstalled() = view ? std::move(view) : std::make_unique<MapView>();
}

}  // namespace base
