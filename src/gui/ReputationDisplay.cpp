#include "gui/ReputationDisplay.h"

#include <string>

#include "base/WorldData.h"
#include "definitions/character/PlayerDefinition.h"
#include "qor/game/EntityHelper.h"
#include "qor/resource/Resources.h"
#include "qor/tools/HumanReadable.h"

namespace gui {

using qor::game::Entity;

std::shared_ptr<ReputationDisplay> ReputationDisplay::create() {
    auto display = std::make_shared<ReputationDisplay>();
    display->construct();
    return display;
}

// The bar stands whole, its right edge 8 units inside the screen's: its picture has a rim
// all round, which a bar running off the edge would show cut.
void ReputationDisplay::_init() {
    setImage(qor::resource::Resources::getImage("reputation-bar.png"));
    setIsScreenCoordinates(true);
    setLayerByName("GUI");
    position->x = gameWidth - getWidth() / 2 - EDGE_MARGIN;
    position->y = gameHeight - 40;
    repDisplay = Entity::create();
    addChild(repDisplay, -0.3 * getWidth(), 0);
    repDisplay->setIsScreenCoordinates(true);
    repDisplay->setLayerByName("GUI");
    repDisplay->setHandleX(-1);
}

void ReputationDisplay::_update() {
    const auto world = base::WorldData::getSingleton();
    if (!world || !world->player) return;
    // The text is only rebuilt when the figure changes: honour moves rarely.
    const int honor = static_cast<int>(world->player->honor);
    if (honor == shownHonor) return;
    shownHonor = honor;
    repDisplay->getHelper()->setText("Notoriety: " + qor::tools::HumanReadable::formatInteger(honor), 12, -1);
}

CORE_REGISTER(ReputationDisplay) { b.field("repDisplay", &ReputationDisplay::repDisplay); }

}  // namespace gui
