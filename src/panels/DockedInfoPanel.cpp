/*
 * Turns the docked port's record into wrapped, coloured lines that scroll beneath a fixed title.
 * The installed PortView gives a dock number for a scene and dockAt looks it up in the first
 * galaxy; a failure on the way ends as a null dock. _init builds the lines once from pageText and
 * keeps them in allLines, which _update places again on every update.
 */
#include "panels/DockedInfoPanel.h"

#include "base/WorldData.h"
#include "core/Text.h"
#include "definitions/world/DockLocationDefinition.h"
#include "definitions/world/GalaxyDefinition.h"
#include "definitions/world/WorldDefinition.h"
#include "dialog/PortView.h"
#include "qor/Config.h"
#include "qor/Machine.h"
#include "qor/game/EntityHelper.h"
#include "qor/game/Scene.h"
#include "qor/tools/HumanReadable.h"

namespace panels {

using qor::game::Entity;
using definitions::world::DockLocationDefinition;

namespace {

constexpr int TITLE_COLOUR = 0xFFFFFF;
constexpr int INFO_WHITE = static_cast<int>(0xFFFFFFFFu);
constexpr int QUOTE_COLOUR = static_cast<int>(0xFFAAFFAAu);
// pageText writes this text and _init searches the wrapped lines for it, so both must share the
// constant.
const char* const SIGNATURE = "Commander Hardgrove";

// The dock at that index of the first galaxy, or none.
std::shared_ptr<DockLocationDefinition> dockAt(int number) {
    const auto world = base::WorldData::getSingleton();
    if (!world || !world->definition || world->definition->galaxies.empty()) return nullptr;
    const auto& docks = world->definition->galaxies[0]->dockLocations;
    // Tested while still signed, as -1 cast to size_t would become a huge index; with 5 docks, 0
    // to 4 pass.
    if (number < 0 || number >= static_cast<int>(docks.size())) return nullptr;
    return docks[static_cast<std::size_t>(number)];
}

}  // namespace

std::shared_ptr<DockedInfoPanel> DockedInfoPanel::create() {
    auto panel = std::make_shared<DockedInfoPanel>();
    panel->construct();
    return panel;
}

void DockedInfoPanel::construct() {
    PanelBase::construct();
    typeName = "Port Info";
}

bool DockedInfoPanel::canDisplayDockInfo() {
    // Being static, this has no panel whose scene it could ask about, so it takes the machine's
    // current one; port() uses the panel's own.
    const auto number = dialog::PortView::installed().dockNumber(qor::Machine::currentScene);
    if (!number) return false;
    const auto dock = dockAt(*number);
    return dock && !dock->description.empty();
}

std::shared_ptr<DockLocationDefinition> DockedInfoPanel::port() const {
    const auto number = dialog::PortView::installed().dockNumber(scene.lock());
    return number ? dockAt(*number) : nullptr;
}

std::string DockedInfoPanel::pageText(const DockLocationDefinition& dock) {
    static const char* const labels[] = {"State: ", "Population: ", "Capital: ", ""};
    std::string text;
    // Labels go by position, so an empty entry drops out without shifting the rest: entries A,
    // empty, C give "State: A" and "Capital: C".
    for (std::size_t k = 0; k < dock.info.size() && k < 4; ++k) {
        if (dock.info[k].empty()) continue;
        const std::string value =
            k == 3 ? "\"" + dock.info[k] + "\"<n> - " + SIGNATURE : dock.info[k];
        text += labels[k] + value + "<n>";
    }
    text += dock.description;
    // Doubling comes last so that it also reaches the breaks inside the description and the one
    // before the signature.
    return core::replaceAll(text, "<n>", "<n><n>");
}

void DockedInfoPanel::_init() {
    allLines.clear();
    const auto dock = port();
    if (!dock) return;
    auto title = Entity::create();
    title->setLayerByName("gui5");
    title->getHelper()->setText(dock->name + (dock->subtitle.empty() ? "" : " - " + dock->subtitle), 16, TITLE_COLOUR);
    title->setHandleX(-1);
    title->position->x = 95;
    title->position->y = scrollAreaStart + 45;
    addChild(title);
    totalOffsetX = -225;
    const auto lines = qor::tools::HumanReadable::splitIntoPixelLines(pageText(*dock), " ", TEXT_WIDTH);
    // The green run is the quotation and its signature; a port without a quotation has none.
    bool quoteEnded = dock->info.size() < 4 || dock->info[3].empty();
    for (std::size_t k = 0; k < lines.size(); ++k) {
        const int colour = k < WHITE_LINES ? INFO_WHITE : quoteEnded ? qor::Config::defaultTextColor : QUOTE_COLOUR;
        // Checked after the colour is chosen, so the signature's own line is still green and the
        // default colour starts on the next.
        if (lines[k].find(SIGNATURE) != std::string::npos) quoteEnded = true;
        auto line = Entity::create();
        line->setLayerByName("gui5");
        line->getHelper()->setText(lines[k], 12, colour);
        line->setHandleX(-1);
        line->viewportY1 = scrollAreaStart + 28;
        line->viewportY2 = scrollAreaEnd;
        addChild(line);
        allLines.push_back(line);
    }
    createSlider();
    // For 20 lines this is 22 * 16 + 48 = 400.
    scrollingExtent = (static_cast<int>(lines.size()) + 2) * LINE_SPACING + 48;
}

void DockedInfoPanel::_update() {
    PanelBase::_update();
    arrange(allLines, LINE_SPACING);
    // Added on every update, so it relies on arrange having just set y afresh; otherwise the lines
    // would drift downwards.
    for (const auto& line : allLines) line->position->y += scrollAreaStart;
}

CORE_FIELDS(DockedInfoPanel, allLines)

}  // namespace panels
