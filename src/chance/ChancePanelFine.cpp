/*
 * Fixes the port's tax at construction and keeps it with the dock number, so that the text, the
 * affordability check and the payment agree on one sum. Paying deducts it and then blanks the
 * timed entry for that dock.
 */
#include "chance/ChancePanelFine.h"

#include "base/WorldData.h"
#include "core/Text.h"
#include "definitions/Quotes.h"
#include "definitions/character/PlayerDefinition.h"
#include "definitions/world/DockLocationDefinition.h"
#include "definitions/world/GalaxyDefinition.h"
#include "definitions/world/WorldDefinition.h"
#include "dialog/PortView.h"
#include "qor/game/Scene.h"
#include "qor/tools/HumanReadable.h"

namespace chance {

std::shared_ptr<ChancePanelFine> ChancePanelFine::create(int dock) {
    auto panel = std::make_shared<ChancePanelFine>();
    panel->construct(dock);
    return panel;
}

int ChancePanelFine::taxFor(int dock) {
    const auto world = base::WorldData::getSingleton();
    // Dock numbers index the first galaxy's list. A number out of range or an empty slot leaves
    // the skill at 0, and so a tax of 100.
    int skill = 0;
    if (world && world->definition && !world->definition->galaxies.empty()) {
        const auto& docks = world->definition->galaxies[0]->dockLocations;
        if (dock >= 0 && dock < static_cast<int>(docks.size()) && docks[static_cast<std::size_t>(dock)])
            skill = docks[static_cast<std::size_t>(dock)]->minimumSkill;
    }
    // A minimum skill of 20 gives 5 * 20 + 100 = 200.
    return 5 * skill + 100;
}

void ChancePanelFine::construct(int dock) {
    worldNumber = dock;
    amount = taxFor(dock);
    ChancePanelBase::construct();
    sting(false);
}

std::string ChancePanelFine::text() {
    std::string t = definitions::Quotes::getSingleton()->get("porttax", "porttax");
    // The name comes from the dock under the notice, not from worldNumber.
    if (const auto dock = dialog::PortView::installed().dock(getScene())) t = core::replaceAll(t, "<PORT>", dock->name);
    return core::replaceAll(t, "<TAX>", qor::tools::HumanReadable::formatMoney(amount));
}

void ChancePanelFine::_update() {
    disableUnaffordable(other, amount);
    ChancePanelBase::_update();
}

void ChancePanelFine::_otherHit() {
    const auto world = base::WorldData::getSingleton();
    if (!world) return;
    if (world->player) world->player->changeMoney(-std::int64_t{amount});
    // The key carries the dock number, such as tax_7 for dock 7, so paying settles this port
    // alone.
    world->setTimedData("tax_" + std::to_string(worldNumber), core::Dynamic());
}

CORE_FIELDS(ChancePanelFine, amount, worldNumber)

}  // namespace chance
