/*
 * Shows one planet of the system map at a time, with a strip of planet pictures above its
 * scrolling description. _init gathers the planets into allPlanets and headerIcons, two lists that
 * share one index, and curPlanet points into both. The arrows go through select, which rebuilds
 * the text, and _update then places pictures and lines around the selection. Scrolling is left to
 * PanelBase, which turns scrollingExtent into the offset i.
 */
#include "panels/PlanetInfoPanel.h"

#include <cmath>

#include "core/Text.h"
#include "definitions/world/DockLocationDefinition.h"
#include "dialog/PromptMapView.h"
#include "galaxy/PlanetIcon.h"
#include "galaxy/PlayerShipIcon.h"
#include "gui/VerticalSlider.h"
#include "qor/Config.h"
#include "qor/Machine.h"
#include "qor/flash/display/Image.h"
#include "qor/game/EntityHelper.h"
#include "qor/game/EntityManager.h"
#include "qor/game/Scene.h"
#include "qor/resource/Resources.h"
#include "qor/tools/HumanReadable.h"
#include "qor/tools/ImageManager.h"

namespace panels {

using qor::game::Entity;
using qor::resource::Resources;

namespace {

constexpr int PLANET_WHITE = 0xFFFFFF;
// Indexed by the place in a definition's info list, so INFO_LINES must not exceed the number of
// labels.
const char* const INFO_LABELS[] = {"State: ", "Population: ", "Capital: ", ""};

std::shared_ptr<qor::game::Scene> planetInfoSystemMap() {
    if (!qor::Machine::singleton) return nullptr;
    for (const auto& s : qor::Machine::singleton->scenes)
        if (dialog::PromptMapView::installed().isSystemMap(s)) return s;
    return nullptr;
}

// Refuses planets without a definition, so the entries of allPlanets can be read through theirs.
bool listed(const galaxy::PlanetIcon& planet) {
    return !planet.isJumpGate && planet.definition && !planet.definition->deadSpace && !planet.definition->beacon;
}

}  // namespace

std::shared_ptr<PlanetInfoPanel> PlanetInfoPanel::create() {
    auto panel = std::make_shared<PlanetInfoPanel>();
    panel->construct();
    return panel;
}

void PlanetInfoPanel::construct() { PanelBase::construct(); }

void PlanetInfoPanel::_init() {
    auto tabLine = Entity::create();
    tabLine->setImage(Resources::getImage("tabline.png"));
    tabLine->setLayer(layer.lock());
    addChild(tabLine, 400, 138);
    // Leaves room for the pictures and the heading: the band now starts at 42 + 100 = 142. This
    // comes before createPlanetInfo, which clips its lines to the band.
    scrollAreaStart += 100;
    createSlider();
    allPlanets.clear();
    last = createButton("", Resources::getImage("portrait-left.png"), 110, 94);
    next = createButton("", Resources::getImage("portrait-right.png"), 690, 94);
    const auto map = planetInfoSystemMap();
    if (!map) return;
    const auto player = dialog::PromptMapView::installed().playerIcon(map);
    // Counts listed planets only, to match their places in allPlanets. A planet chosen beforehand
    // wins over the ship's; if the ship stands on one planet and heads for another, the later in
    // the map's order is taken.
    int index = 0;
    for (const auto& e : *map->entities->every<galaxy::PlanetIcon>()) {
        const auto planet = std::static_pointer_cast<galaxy::PlanetIcon>(e);
        if (planet->_removed || !listed(*planet)) continue;
        if (planet == specificPlanetSelected) curPlanet = index;
        else if (!specificPlanetSelected && player && (player->onPlanet == planet || player->target == planet))
            curPlanet = index;
        addPlanet(planet);
        ++index;
    }
    if (curPlanet < static_cast<int>(allPlanets.size())) createPlanetInfo(*allPlanets[static_cast<std::size_t>(curPlanet)]->definition);
    auto glow = Entity::create();
    glow->setImage(Resources::getImage("glow0000.png"));
    glow->setLayer(layer.lock());
    glow->scaleX = glow->scaleY = 4;
    glow->additive = true;
    addChild(glow, 400, 94);
}

// Adds to both lists, which must stay equal in length and order.
void PlanetInfoPanel::addPlanet(const Planet& planet) {
    allPlanets.push_back(planet);
    auto picture = Entity::create();
    picture->setImage(planet->getImage());
    picture->setLayer(layer.lock());
    picture->setIsScreenCoordinates(true);
    if (picture->getHeight() > PICTURE_MAX_HEIGHT) {
        // One factor for both directions keeps the proportions: a picture twice the limit gets
        // 0.5.
        const double k = PICTURE_MAX_HEIGHT / picture->getHeight();
        picture->setImage(qor::tools::ImageManager::scaleImage(picture->getImage(), k, k));
    }
    auto label = Entity::create();
    const auto font = qor::tools::ImageManager::curFont;
    // curFont is shared by all text, so it is put back once the label is drawn.
    qor::tools::ImageManager::curFont = "Pixelation";
    label->getHelper()->setText(planet->definition ? planet->definition->name : std::string(), 7, PLANET_WHITE);
    qor::tools::ImageManager::curFont = font;
    label->setLayer(layer.lock());
    label->setIsScreenCoordinates(true);
    picture->addChild(label, 3, -40);
    headerIcons.push_back(picture);
}

std::string PlanetInfoPanel::infoText(const definitions::world::DockLocationDefinition& d) {
    std::string text;
    for (std::size_t k = 0; k < d.info.size() && k < INFO_LINES; ++k) {
        // Labels go by k, so leaving out an empty line does not shift the labels after it.
        if (d.info[k].empty()) continue;
        const std::string value = k == 3 ? "\"" + d.info[k] + "\" - Commander Hardgrove" : d.info[k];
        text += INFO_LABELS[k] + value + "<n>";
    }
    text += d.description;
    // Done last, so that marks inside the description are doubled too.
    return core::replaceAll(text, "<n>", "<n><n>");
}

void PlanetInfoPanel::createPlanetInfo(const definitions::world::DockLocationDefinition& d) {
    for (const auto& line : allLines) line->remove();
    if (header) header->remove();
    allLines.clear();
    header = Entity::create();
    header->setLayer(layer.lock());
    header->getHelper()->setText(d.subtitle.empty() ? d.name : d.name + " - " + d.subtitle, 16, PLANET_WHITE);
    header->setHandleX(-1);
    header->setIsScreenCoordinates(true);
    addChild(header, -360, -118);
    const auto lines = qor::tools::HumanReadable::splitIntoPixelLines(infoText(d), " ", TEXT_WIDTH);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        auto line = Entity::create();
        line->setLayer(layer.lock());
        line->getHelper()->setText(lines[i], 12, qor::Config::defaultTextColor);
        line->setHandleX(-1);
        line->viewportY1 = scrollAreaStart + 28;
        line->viewportY2 = scrollAreaEnd;
        line->setIsScreenCoordinates(true);
        // The x offset stays, but _update sets childOffsetY afresh on each tick.
        addChild(line, -360, LINE_HEIGHT * static_cast<double>(i) - 195);
        allLines.push_back(line);
    }
    // With the band from 142 to 528, PanelBase gets a travel of the text's height + 56 - 20 - 386,
    // so text up to 350 high does not scroll.
    scrollingExtent = LINE_HEIGHT * static_cast<int>(lines.size()) + 56;
}

void PlanetInfoPanel::select(int index) {
    // An index beyond either end is ignored, so the arrows stop there instead of wrapping round.
    if (index < 0 || index >= static_cast<int>(headerIcons.size()) || index == curPlanet) return;
    curPlanet = index;
    if (const auto& d = allPlanets[static_cast<std::size_t>(index)]->definition) createPlanetInfo(*d);
    if (slider) slider->scroll = 0;
}

void PlanetInfoPanel::_update() {
    if (last && last->getHelper()->mHit()) select(curPlanet - 1);
    if (next && next->getHelper()->mHit()) select(curPlanet + 1);
    for (int j = 0; j < static_cast<int>(headerIcons.size()); ++j) {
        const auto& picture = headerIcons[static_cast<std::size_t>(j)];
        if (std::abs(j - curPlanet) <= VISIBLE_EITHER_SIDE) picture->show();
        else picture->hide();
        // The pictures are not children of the panel, so the content shift is written in: the
        // chosen one stands at 400 + 70 = 470, in line with the glow, and its neighbours one
        // spacing to either side.
        picture->position->x = PICTURE_SPACING * (j - curPlanet) + 470;
        picture->position->y = 64;
    }
    for (std::size_t k = 0; k < allLines.size(); ++k) {
        allLines[k]->setIsScreenCoordinates(getIsScreenCoordinates());
        allLines[k]->childOffsetY = LINE_HEIGHT * static_cast<double>(k) - 127 - i;
    }
    PanelBase::_update();
}

void PlanetInfoPanel::_remove() {
    PanelBase::_remove();
    // PanelBase knows nothing of these loose pictures, so they are removed here.
    for (const auto& picture : headerIcons) picture->remove();
}

CORE_REGISTER(PlanetInfoPanel) {
    CORE_ADD_FIELDS(PlanetInfoPanel, specificPlanetSelected, headerIcons, last, next, curPlanet, allLines, allPlanets,
                    header)
}

}  // namespace panels
