/*
 * Builds a scrolling list of faction rows and lets the player flip the stance towards each faction
 * that does not dislike them. construct takes the world's factions and addFaction makes a row for
 * each one shown, storing the row in factionDisplay and its toggle in openFireButtons. _update
 * lays out and clips the rows, then turns clicks into changes of the player's factionAggressive,
 * matching toggles, factions and flags by position alone.
 */
#include "panels/FactionsPanel.h"

#include <string>

#include "base/WorldData.h"
#include "definitions/character/PlayerDefinition.h"
#include "definitions/factions/FactionDefinition.h"
#include "screens/Bar.h"
#include "qor/Config.h"
#include "qor/game/EntityHelper.h"
#include "qor/plugins/EntityButton.h"
#include "qor/resource/Resources.h"
#include "qor/tools/HumanReadable.h"

namespace panels {

using qor::game::Entity;
using qor::resource::Resources;

std::shared_ptr<FactionsPanel> FactionsPanel::create() {
    auto panel = std::make_shared<FactionsPanel>();
    panel->construct();
    return panel;
}

void FactionsPanel::construct() {
    openFireButtons.clear();
    PanelBase::construct();
    typeName = "Factions";
    // Must precede the rows, because addFaction copies scrollAreaStart into their viewports.
    scrollAreaStart += 1;
    createSlider();
    factionDisplay.clear();
    if (const auto world = base::WorldData::getSingleton()) factions = world->factions;
    for (const auto& f : factions)
        if (f && f->name != "Neutral") addFaction(f);
}

Entity::Ptr FactionsPanel::addFaction(const Faction& f) {
    auto row = Entity::create();
    row->viewportY1 = scrollAreaStart;
    row->viewportY2 = scrollAreaEnd;
    row->setLayer(layer.lock());
    row->setImage(Resources::getImage("shop-hugecontainer0001.png"));
    const auto part = [&](const Ptr& e, double x, double y) {
        e->setLayer(layer.lock());
        row->addChild(e, x, y);
    };
    auto name = Entity::create();
    name->getHelper()->setText(f->name, 16, 0xFFFFFF);
    name->setHandleX(-1);
    part(name, -218, -110);
    auto icon = Entity::create();
    // File numbers start at one, so faction number 0 uses factionicon1.png; if no image is found
    // the icon stays without a picture.
    if (auto picture = Resources::getImage("factionicon" + std::to_string(f->number + 1) + ".png"))
        icon->setImage(picture);
    part(icon, -248, -110);
    const auto lines = qor::tools::HumanReadable::splitIntoLines(f->description, " ", 60);
    for (std::size_t n = 0; n < lines.size(); ++n) {
        auto line = Entity::create();
        line->getHelper()->setText(lines[n], 12);
        line->setHandleX(-1);
        part(line, -276, 14.0 * static_cast<double>(n) - 76);
    }
    auto bar = screens::Bar::create("hslider-backing.png", "hslider-front.png", "gui5");
    bar->setTag("Affiliation", 12);
    bar->setProgress(f->affiliation());
    row->addChild(bar, 202, -105);
    // An affiliation of 0.49 locks the toggle on "Aggressive", while exactly 0.5 leaves it usable.
    // This is decided once, when the row is built.
    const bool disliked = f->affiliation() < DISLIKED;
    auto toggle = createButton(stanceLabel(disliked || f->treatAggressively()));
    row->addChild(toggle, 202, -75);
    if (disliked) toggle->button->disable();
    openFireButtons.push_back(toggle);
    // Reaches direct children only; clipTree covers the deeper levels on each update.
    for (const auto& child : *row->children) {
        child->viewportY1 = row->viewportY1;
        child->viewportY2 = row->viewportY2;
    }
    factionDisplay.push_back(row);
    scrollingExtent += ROW_SPACING;
    return row;
}

void FactionsPanel::clipTree(Entity& e) const {
    // Walked every frame: recursion over the children, without the copies a general walk makes.
    setViewport(e);
    if (e.children)
        for (const auto& child : *e.children) clipTree(*child);
}

void FactionsPanel::_update() {
    arrange(factionDisplay, ROW_SPACING);
    for (const auto& row : factionDisplay) clipTree(*row);
    const auto world = base::WorldData::getSingleton();
    const auto player = world ? world->player : nullptr;
    for (std::size_t k = 0; k < openFireButtons.size() && player; ++k) {
        const auto& toggle = openFireButtons[k];
        if (!toggle->button->enabled || !toggle->getHelper()->mHit()) continue;
        // Toggle k is taken to stand for factions[k] and factionAggressive[k], so a faction left
        // out by construct must come after those shown for the positions to agree. A k beyond
        // either list is ignored.
        if (k >= player->factionAggressive.size() || k >= factions.size()) continue;
        player->factionAggressive[k] = !player->factionAggressive[k];
        // The label is asked for after the flag has flipped, so that it can show the new stance.
        toggle->getHelper()->setupButton(stanceLabel(factions[k]->treatAggressively()), "",
                                         qor::Config::buttonFontSize, qor::Config::buttonFontColor);
    }
    PanelBase::_update();
}

void FactionsPanel::_remove() {
    PanelBase::_remove();
    // addFaction puts rows on the layer without making them children of the panel, so they are
    // removed here one by one.
    for (const auto& row : factionDisplay) row->remove();
}

CORE_FIELDS(FactionsPanel, factionDisplay, openFireButtons, factions)

}  // namespace panels
