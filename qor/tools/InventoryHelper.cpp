/*
 * Runs the inventory on three tables indexed by set number (slot entities, item entities and the
 * callers' lists) and on links between slots and items. addItemSet appends one entry to each
 * table. A drop runs from handleDragEnd through moveTo, which rewrites the links, to
 * moveBetweenSets, which brings the tables into line. Positions are left to update, which moves
 * each item towards the slot it is linked to, so a move only has to change links.
 */
#include "qor/tools/InventoryHelper.h"

#include <algorithm>
#include <limits>

#include "qor/game/Entity.h"
#include "qor/game/EntityHelper.h"
#include "qor/game/EntityManager.h"
#include "qor/game/Scene.h"
#include "qor/plugins/Draggable.h"
#include "qor/resource/Resources.h"
#include "qor/tools/Interpolation.h"

namespace qor::tools {

using game::Entity;

namespace {

const char* const LAYER = "GUI";

int setOf(const Entity& e) { return e.vars->get("set").asInt(); }
InventoryHelper::EntityPtr entityIn(const Entity& e, const char* key) { return e.vars->get(key).as<Entity>(); }

// Erases the first match, then appends, so an entry moved within one vector goes to its end. The
// entry must not be a reference into the source vector, since the erase would shift what it refers
// to.
template <class T> void moveEntry(std::vector<T>& from, std::vector<T>& to, const T& entry) {
    if (auto at = std::find(from.begin(), from.end(), entry); at != from.end()) from.erase(at);
    to.push_back(entry);
}

}  // namespace

std::shared_ptr<InventoryHelper> InventoryHelper::create(const std::shared_ptr<game::Scene>& s, Callback onStart,
                                                         Callback onEnd) {
    auto helper = std::make_shared<InventoryHelper>();
    helper->scene = s;
    helper->onStart_ = std::move(onStart);
    helper->onEnd_ = std::move(onEnd);
    return helper;
}

InventoryHelper::EntityPtr InventoryHelper::makeOnLayer() {
    auto e = Entity::create();
    e->setLayerByName(LAYER);
    return e;
}

void InventoryHelper::addItemSet(const std::shared_ptr<Items>& items, const std::string& slotImage,
                                 const std::vector<std::shared_ptr<Point>>& positions) {
    // Taken before anything is appended, so the number stored in each entity's "set" is the index
    // of this set in all three tables.
    const int k = static_cast<int>(slots.size());
    const auto target = scene.lock();
    std::vector<EntityPtr> setSlots;
    for (const auto& at : positions) {
        auto slot = makeOnLayer();
        slot->setImage(resource::Resources::getImage(slotImage));
        slot->position->set(*at);
        slot->vars->set("set", k);
        if (target && slot->getScene() != target) target->entities->add(slot);
        setSlots.push_back(slot);
    }
    slots.push_back(setSlots);

    std::vector<EntityPtr> setItems;
    // A null list counts as empty; three items for two positions give two item entities.
    const std::size_t shown = std::min(items ? items->size() : 0, positions.size());
    // The helper holds the entities, and they hold these callbacks through their plugin. A strong
    // pointer here would close the circle and keep the helper alive.
    std::weak_ptr<InventoryHelper> weak = self<InventoryHelper>();
    for (std::size_t j = 0; j < shown; ++j) {
        const auto& item = (*items)[j];
        auto e = makeOnLayer();
        if (item) e->setImage(item->getImage());
        e->position->set(*positions[j]);
        e->addPlugin(plugins::Draggable::create(
            [weak](const EntityPtr& who) {
                if (auto h = weak.lock()) h->handleDragStart(who);
            },
            [weak](const EntityPtr& who) {
                if (auto h = weak.lock()) h->handleDragEnd(who);
            }));
        e->vars->set("item", core::Dynamic(item));
        e->vars->set("set", k);
        e->vars->set("currentSlot", core::Dynamic(setSlots[j]));
        // Both directions are needed: update follows "currentSlot", while moveTo reads
        // "occupiedBy" to find the item to swap with.
        setSlots[j]->vars->set("occupiedBy", core::Dynamic(e));
        setItems.push_back(e);
        if (target && e->getScene() != target) target->entities->add(e);
    }
    // The caller's own vector is shared, not copied, so later moves edit it. A null list is
    // replaced because moveBetweenSets dereferences the entry.
    sets.push_back(items ? items : std::make_shared<Items>());
    inventory.push_back(setItems);
}

void InventoryHelper::update() {
    for (const auto& set : inventory) {
        for (const auto& e : set) {
            const auto slot = entityIn(*e, "currentSlot");
            if (!slot) continue;
            // The last step lands exactly on the slot: an item 50 units away is at 32, then 14,
            // then 0.
            const auto next = Interpolation::tendTowardsVector(e->position->x, e->position->y, slot->position->x,
                                                               slot->position->y, GLIDE);
            e->position->set(*next);
        }
    }
}

void InventoryHelper::remove() {
    for (const auto& set : inventory)
        for (const auto& e : set) {
            e->vars->remove("currentSlot");  // slot and item name each other
            e->remove();
        }
    for (const auto& set : slots)
        for (const auto& e : set) {
            e->vars->remove("occupiedBy");
            e->remove();
        }
}

bool InventoryHelper::overlap(const Entity& a, const Entity& b) const {
    // Positions are taken as centres, hence the half sizes. Boxes that only touch do not overlap:
    // two of width 20 at x = 0 and x = 20 fail on 10 > 10.
    const double aw = a.getWidth() / 2, ah = a.getHeight() / 2, bw = b.getWidth() / 2, bh = b.getHeight() / 2;
    return a.position->x + aw > b.position->x - bw && a.position->x - aw < b.position->x + bw &&
           a.position->y + ah > b.position->y - bh && a.position->y - ah < b.position->y + bh;
}

void InventoryHelper::handleDragStart(const EntityPtr& entity) {
    entity->setLayerByName(LAYER);
    if (onStart_) onStart_(entity);
}

void InventoryHelper::handleDragEnd(const EntityPtr& entity) {
    entity->setLayerByName(LAYER);
    EntityPtr target;
    double best = std::numeric_limits<double>::infinity();
    for (const auto& set : slots) {
        for (const auto& slot : set) {
            if (!overlap(*entity, *slot)) continue;
            const double d = entity->getHelper()->distanceTo(*slot);
            // On equal distances the slot found first stays, so earlier sets and slots win.
            if (d < best) {
                best = d;
                target = slot;
            }
        }
    }
    // Without a target the links stay as they were, and update brings the item back to its old
    // slot.
    if (target) moveTo(entity, target);
    if (onEnd_) onEnd_(entity);
}

void InventoryHelper::moveBetweenSets(const EntityPtr& item, int from, int to) {
    const int count = static_cast<int>(inventory.size());
    if (from < 0 || to < 0 || from >= count || to >= count) return;
    // This runs for moves within one set too: with A, B, C, dropping A on a free slot of the same
    // set gives B, C, A in both the table and the caller's list.
    moveEntry(inventory[static_cast<std::size_t>(from)], inventory[static_cast<std::size_t>(to)], item);
    const auto object = item->vars->get("item").as<InventoryItem>();
    moveEntry(*sets[static_cast<std::size_t>(from)], *sets[static_cast<std::size_t>(to)], object);
    item->vars->set("set", to);
}

// The occupant is read before any link is written. The old slot then receives it, or null if the
// target was free. An item dropped on its own slot is its own occupant, so no swap takes place and
// its links end as they began.
void InventoryHelper::moveTo(const EntityPtr& item, const EntityPtr& slot) {
    const auto occupant = entityIn(*slot, "occupiedBy");
    const auto oldSlot = entityIn(*item, "currentSlot");
    if (oldSlot) oldSlot->vars->set("occupiedBy", core::Dynamic(occupant));
    if (occupant && occupant != item && oldSlot) {  // a swap
        occupant->vars->set("currentSlot", core::Dynamic(oldSlot));
        // The occupant's set number comes from the item's old slot: when an item of set 0 lands on
        // one of set 1, the occupant goes from 1 to 0 here and the item from 0 to 1 below.
        moveBetweenSets(occupant, setOf(*occupant), setOf(*oldSlot));
    }
    slot->vars->set("occupiedBy", core::Dynamic(item));
    item->vars->set("currentSlot", core::Dynamic(slot));
    moveBetweenSets(item, setOf(*item), setOf(*slot));
}

CORE_REGISTER(InventoryHelper) {}

}  // namespace qor::tools
