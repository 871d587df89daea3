#include "panels/BarPanel.h"

#include <algorithm>
#include <set>
#include <string>

#include "base/BarPeople.h"
#include "base/WorldData.h"
#include "core/RandomAside.h"
#include "definitions/character/PlayerDefinition.h"
#include "definitions/quest/BarPerson.h"
#include "definitions/quest/QuestDefinition.h"
#include "definitions/world/DockLocationDefinition.h"
#include "dialog/PortView.h"
#include "panels/BarItem.h"
#include "qor/game/EntityHelper.h"
#include "qor/game/Scene.h"
#include "qor/resource/Resources.h"
#include "qor/tools/Random.h"

namespace panels {

using qor::game::Entity;

std::shared_ptr<BarPanel> BarPanel::create() {
    auto panel = std::make_shared<BarPanel>();
    panel->construct();
    return panel;
}

void BarPanel::loadPatrons(int dock, int port) {
    const auto world = base::WorldData::getSingleton();
    const auto stored = world ? world->getTimedData(patronsKey(dock), PATRONS_MAX_AGE) : core::Dynamic();
    barPeople = stored.isArray() ? stored.arrayPtr() : nullptr;
    if (barPeople) return;
    barPeople = std::make_shared<core::DynArray>();
    const int count = qor::tools::Random::randInt(FEWEST_PATRONS, MOST_PATRONS);
    std::set<std::string> seated;
    const auto& table = *base::BarPeople::getSingleton();
    while (static_cast<int>(barPeople->size()) < count) {
        auto person = base::BarPeople::getSingleton()->getRandomBarPerson();
        if (person && !seatUnderAFreeName(*person, seated)) person = patronOfAnotherKind(table, seated);
        // No kind has a free name left: the bar seats everyone it can name.
        if (!person) break;
        person->planetNumber = port;
        barPeople->push_back(core::Dynamic(person));
    }
    if (world) world->setTimedData(patronsKey(dock), core::Dynamic(barPeople));
}

bool BarPanel::seatUnderAFreeName(definitions::quest::BarPerson& person, std::set<std::string>& seated) {
    if (seated.insert(person.name).second) return true;
    // A kind of patron drawn twice can come with a name already in the bar: he takes the first
    // name of his kind that is free, without a new draw, so that a seeded bar keeps its rows
    // and the draws that follow.
    if (person.names)
        for (const auto& name : *person.names)
            if (seated.insert(name).second) {
                person.name = name;
                return true;
            }
    return false;
}

// A patron whose kind has no free name left is not sent away: one of a kind that still has a
// free name, drawn among those kinds alike, takes his seat under the first of its free names.
std::shared_ptr<definitions::quest::BarPerson> BarPanel::patronOfAnotherKind(const base::BarPeople& table,
                                                                           std::set<std::string>& seated) {
    // Drawn aside, so that the game's later chances are those it had when he was sent away.
    const core::RandomAside aside;
    std::vector<std::shared_ptr<definitions::quest::BarPerson>> open;
    for (const auto& kind : table.allPeople)
        if (kind && kind->names &&
            std::any_of(kind->names->begin(), kind->names->end(), [&](const auto& n) { return !seated.count(n); }))
            open.push_back(kind);
    if (open.empty()) return nullptr;
    const auto& kind = open[static_cast<std::size_t>(qor::tools::Random::randInt(0, static_cast<int>(open.size()) - 1))];
    auto person = kind->copy();
    for (const auto& name : *kind->names)
        if (seated.insert(name).second) {
            person->name = name;
            break;
        }
    return person;
}

void BarPanel::construct() {
    allBarItems.clear();
    PanelBase::construct();
    typeName = "Bar";
    base::BarPeople::getSingleton();
    createSlider();
    const auto& view = dialog::PortView::installed();
    const int dock = view.dockNumber(getScene()).value_or(0);
    const auto record = view.dock(getScene());
    const int port = record ? record->number : dock;
    loadPatrons(dock, port);

    std::set<std::string> placed;
    const auto world = base::WorldData::getSingleton();
    const auto player = world ? world->player : nullptr;
    if (player && !player->quests.empty() && player->quests.back()) {
        const auto& current = player->quests.back();
        for (const auto& person : current->getBarPeople(port)) {
            if (!person) continue;
            placed.insert(person->name);
            person->quest = current;
            createBarPerson(person);
        }
    }
    for (const auto& offer : definitions::quest::QuestDefinition::getQuestsForPlanet(port)) {
        auto giver = definitions::quest::BarPerson::create();
        // A giver keeps his place in the bar from one visit to the next, at the top where a
        // player looks for work: his order comes from his job, where a fresh draw would move
        // him (and the rows under him) at every opening.
        giver->sortNumber = giverOrder(offer->templateNumber);
        giver->name = offer->barName;
        giver->occupation = offer->barOccupation;
        giver->quest = offer;
        offer->accepted = false;
        offer->barPerson = giver;
        createBarPerson(giver);
        giver->planetNumber = port;
        placed.insert(giver->name);
    }
    for (const auto& entry : *barPeople) {
        auto person = entry.as<definitions::quest::BarPerson>();
        if (person && !placed.count(person->name)) createBarPerson(person);
    }
    std::stable_sort(allBarItems.begin(), allBarItems.end(),
                     [this](const auto& a, const auto& b) { return sortBarPerson(*a, *b); });
    getHelper()->loopSound("ambient-bar.mp3");
}

int BarPanel::giverOrder(int templateNumber) {
    // Below every patron's drawn order (0 and up), the givers by their jobs' order.
    return templateNumber - definitions::quest::BarPerson::SORT_RANGE - 1;
}

bool BarPanel::sortBarPerson(const BarItem& a, const BarItem& b) const {
    const bool aAccepted = a.bp->quest && a.bp->quest->accepted;
    const bool bAccepted = b.bp->quest && b.bp->quest->accepted;
    if (aAccepted != bAccepted) return aAccepted;
    return a.bp->sortNumber < b.bp->sortNumber;
}

void BarPanel::createBarPerson(const std::shared_ptr<definitions::quest::BarPerson>& person) {
    auto row = BarItem::create();
    row->parentPanel = self<BarPanel>();
    row->viewportY1 = scrollAreaStart;
    row->viewportY2 = scrollAreaEnd;
    row->setIsScreenCoordinates(true);
    row->setLayerByName("gui5");
    row->setImage(qor::resource::Resources::getImage("shop-container0001.png"));
    row->setup(person, self<BarPanel>());
    allBarItems.push_back(row);
    scrollingExtent += ROW_HEIGHT;
}

void BarPanel::clipTree(Entity& e) const {
    // Walked every frame: recursion over the children, without the copies a general walk makes.
    setViewport(e);
    if (e.children)
        for (const auto& child : *e.children) clipTree(*child);
}

void BarPanel::arrangeItems() {
    totalOffsetX = 60;
    int y = 0;
    for (const auto& row : allBarItems) {
        row->position->x = totalOffsetX + 400;
        row->position->y = row->getHeight() / 2 + scrollAreaStart + y - i;
        y += static_cast<int>(row->getHeight());
        clipTree(*row);
    }
    scrollingExtent = y + 20;
}

void BarPanel::_update() {
    PanelBase::_update();
    arrangeItems();
}

void BarPanel::untie() {
    // The bar tied people and missions to each other both ways; untie them so neither keeps
    // the other alive once the bar is closed or its scene released.
    for (const auto& row : allBarItems)
        if (row->bp) row->bp->quest = nullptr;
}

void BarPanel::_remove() {
    PanelBase::_remove();
    for (const auto& row : allBarItems) row->remove();
    untie();
}

void BarPanel::_removeRegardless() { untie(); }

CORE_FIELDS(BarPanel, allBarItems, barPeople)

}  // namespace panels
