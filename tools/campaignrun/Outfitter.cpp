#include "Outfitter.h"

#include <algorithm>

#include "Trader.h"
#include "definitions/character/PlayerDefinition.h"
#include "definitions/item/SpecialWeapon.h"
#include "definitions/item/SpecialWeaponEMP.h"
#include "definitions/item/SpecialWeaponRepair.h"
#include "definitions/item/Weapon.h"
#include "definitions/ship/ShipDefinition.h"
#include "definitions/ship/ShipDefinitionEscape.h"
#include "docked/ShopItem.h"
#include "gui/VerticalSlider.h"
#include "panels/ShipItems.h"
#include "panels/ShipMerchant.h"
#include "panels/ShipPanel.h"
#include "qor/plugins/EntityButton.h"

namespace campaign {

using definitions::item::ItemDefinition;
using definitions::item::SpecialWeapon;
using definitions::item::Weapon;
using definitions::ship::ShipDefinition;

namespace {

constexpr int TRIES = 8;  // clicks a step may take before it gives up at this port
constexpr double BETTER_HULL = 1.4;  // a hull is bought for this much more health
constexpr int SCROLL_HOLD = 40;      // ticks the list's down arrow is held: 200 units of rows

const ShipDefinition* flown() {
    const auto* p = Deck::player();
    return p && !p->ships.empty() ? p->ships.front().get() : nullptr;
}

// How much more hull a new one must have: in an escape pod, which cannot jump, any hull will do.
double betterBy(const ShipDefinition& now) {
    return dynamic_cast<const definitions::ship::ShipDefinitionEscape*>(&now) ? 1.0 : BETTER_HULL;
}

bool isBay(const ItemDefinition& i) { return dynamic_cast<const SpecialWeapon*>(&i) != nullptr; }
bool isGun(const ItemDefinition& i) { return dynamic_cast<const Weapon*>(&i) != nullptr; }

int skill(int which) {
    const auto* p = Deck::player();
    return p && static_cast<std::size_t>(which) < p->skills.size() ? p->skills[static_cast<std::size_t>(which)] : 0;
}

}  // namespace

double Outfitter::strength(const ItemDefinition& item) {
    if (const auto* bay = dynamic_cast<const SpecialWeapon*>(&item)) {
        if (dynamic_cast<const definitions::item::SpecialWeaponRepair*>(bay) ||
            dynamic_cast<const definitions::item::SpecialWeaponEMP*>(bay))
            return 0;
        return bay->damage * 100 / std::max(bay->rechargeTicks, 100.0);
    }
    if (const auto* gun = dynamic_cast<const Weapon*>(&item)) return gun->damage * gun->rateOfFire;
    return 0;
}

// Weapons fitted, or held to be fitted in port, as many as the hull has slots for.
bool Outfitter::armed() {
    const auto* ship = flown();
    const auto* p = Deck::player();
    if (!ship || !p) return false;
    int weapons = 0;
    for (const auto& item : ship->equippedItems())
        if (item && strength(*item) > 0) ++weapons;
    for (const auto& item : p->items)
        if (item && strength(*item) > 0) ++weapons;
    return std::min(weapons, ship->getSlots() + ship->getCannonSlots()) >= ARMED;
}

bool Outfitter::next(Step step) {
    step_ = step;
    tries_ = 0;
    return hud_.close() || true;
}

bool Outfitter::open(const char* tab, bool isOpen) {
    if (isOpen) return true;
    if (++tries_ > TRIES) return false;
    if (Hud::openPanel()) hud_.close();
    else hud_.openTab(tab);
    return false;
}

int Outfitter::shipyardWorthVisiting() const {
    const auto* now = flown();
    const auto* p = Deck::player();
    if (!now || !p) return -1;
    for (const auto& [dock, hulls] : offers_)
        for (const auto& h : hulls)
            if (h.health >= now->totalHealth * betterBy(*now) && h.price <= p->money - MONEY_KEPT / 2 &&
                h.piloting <= skill(definitions::character::PlayerDefinition::SKILL_PILOTING))
                return dock;
    return -1;
}

int Outfitter::pilotingWanted() const {
    const auto* now = flown();
    if (!now) return 0;
    int wanted = 0;
    for (const auto& [dock, hulls] : offers_)
        for (const auto& h : hulls)
            if (h.health >= now->totalHealth * betterBy(*now) && (wanted == 0 || h.piloting < wanted)) wanted = h.piloting;
    return wanted;
}

std::string Outfitter::describeOffers() const {
    std::string text;
    for (const auto& [dock, hulls] : offers_) {
        text.append(" ").append(std::to_string(dock)).append(":");
        for (const auto& h : hulls)
            text.append(" ")
                .append(std::to_string(static_cast<int>(h.health)))
                .append("@")
                .append(std::to_string(h.piloting))
                .append("/$")
                .append(std::to_string(h.price));
    }
    return text.empty() ? " none" : text;
}

bool Outfitter::act(int dock, const Trader& trader) {
    dock_ = dock;
    switch (step_) {
        case Step::Shipyard:
            if (!trader.hasService(dock, "shipbuilder")) return next(Step::Dealer), act(dock, trader);
            return shipyard();
        case Step::Dealer:
            if (!trader.hasService(dock, "shipitems")) return next(Step::Mechanic), act(dock, trader);
            return dealer();
        case Step::Mechanic:
            if (!trader.hasService(dock, "mechanic")) return next(Step::Done), act(dock, trader);
            return mechanic();
        case Step::Done:
            return false;
    }
    return false;
}

bool Outfitter::worthBuying(const ShipDefinition& hull) const {
    const auto* now = flown();
    const auto* p = Deck::player();
    if (!now || !p || hull.templateNumber == now->templateNumber) return false;
    // The shipyard asks the whole price before it pays the trade-in back; in a pod any hull
    // the purse pays for will do.
    const bool pod = dynamic_cast<const definitions::ship::ShipDefinitionEscape*>(now) != nullptr;
    if (hull.getModifiedPrice() > p->money - (pod ? 0 : MONEY_KEPT / 2)) return false;
    // A hull bought after a lost fight comes bare: weapons come first, then a better hull.
    if (!pod && !armed()) return false;
    if (hull.pilotingLevel > skill(definitions::character::PlayerDefinition::SKILL_PILOTING)) return false;
    if (hull.cargoSpace < p->getCargo()) return false;
    return hull.totalHealth >= now->totalHealth * betterBy(*now);
}

bool Outfitter::shipyard() {
    const auto panel = Hud::open<panels::ShipMerchant>();
    if (!open("Ships", panel != nullptr)) return tries_ <= TRIES || next(Step::Dealer);
    // What is offered is remembered, to come back for when money and piloting allow.
    auto& seen = offers_[dock_];
    seen.clear();
    for (const auto& row : panel->shopItems)
        if (const auto hull = row->tag.as<ShipDefinition>(); hull && row->buy && !row->buy->isHidden())
            seen.push_back({hull->getModifiedPrice(), hull->pilotingLevel, hull->totalHealth});
    // The strongest hull worth its price.
    std::shared_ptr<docked::ShopItem> best;
    double bestHealth = 0;
    for (const auto& row : panel->shopItems) {
        const auto hull = row->tag.as<ShipDefinition>();
        if (!hull || !row->buy || !row->buy->button || !row->buy->button->enabled) continue;
        if (!worthBuying(*hull) || hull->totalHealth <= bestHealth) continue;
        best = row;
        bestHealth = hull->totalHealth;
    }
    if (best && buy(*best, "the hull " + best->tag.as<ShipDefinition>()->name, 30)) return true;
    // A hull lower in the list than its band shows is scrolled to, its Buy found next time.
    if (best && tries_ <= TRIES && panel->slider && panel->slider->down)
        if (const auto t = Screen::aim(panel->slider->down)) {
            deck_.log("scroll the shipyard's list down");
            deck_.hands.click(deck_.tick, t->x, t->y, SCROLL_HOLD);
            deck_.hands.pause(deck_.tick, SCROLL_HOLD + 20);
            return true;
        }
    return next(Step::Dealer);
}

// One press of a row's Buy, while this step has tries left.
bool Outfitter::buy(const docked::ShopItem& row, const std::string& what, int hold) {
    if (++tries_ > TRIES) return false;
    const auto t = Screen::aim(row.buy);
    if (!t) return false;
    deck_.log("buy " + what);
    deck_.click(*t, hold);
    return true;
}

bool Outfitter::dealer() {
    const auto panel = Hud::open<panels::ShipItems>();
    if (!open("Ship Items", panel != nullptr)) return tries_ <= TRIES || next(Step::Mechanic);
    const auto* p = Deck::player();
    const auto* ship = flown();
    if (!p || !ship || panel->selling) return next(Step::Mechanic);
    // Owned weapons of each kind, fitted or stored, against the slots for them.
    int bays = 0, guns = 0;
    double weakestBay = 1e18, weakestGun = 1e18;
    const auto count = [&](const std::shared_ptr<ItemDefinition>& i) {
        if (!i) return;
        if (isBay(*i)) ++bays, weakestBay = std::min(weakestBay, strength(*i));
        if (isGun(*i)) ++guns, weakestGun = std::min(weakestGun, strength(*i));
    };
    for (const auto& i : ship->equippedItems()) count(i);
    for (const auto& i : p->items) count(i);
    if (bays < ship->getSlots()) weakestBay = 0;
    if (guns < ship->getCannonSlots()) weakestGun = 0;
    std::shared_ptr<docked::ShopItem> best;
    double gain = 0;
    for (const auto& row : panel->shopItems) {
        const auto item = row->tag.as<ItemDefinition>();
        if (!item || !row->buy || row->buy->isHidden() || !row->buy->button || !row->buy->button->enabled) continue;
        if (item->weaponsLevel > skill(definitions::character::PlayerDefinition::SKILL_WEAPONS)) continue;
        if (item->getPrice() > p->money - (armed() ? MONEY_KEPT : MONEY_KEPT_UNARMED)) continue;
        const double s = strength(*item);
        const double over = isBay(*item) ? s - weakestBay * 1.2 : isGun(*item) ? s - weakestGun * 1.2 : 0;
        if (over > gain) {
            gain = over;
            best = row;
        }
    }
    if (best && buy(*best, best->tag.as<ItemDefinition>()->getName(), 20)) return true;
    return next(Step::Mechanic);
}

bool Outfitter::mechanic() {
    const auto panel = Hud::open<panels::ShipPanel>();
    if (!open("Mechanic", panel != nullptr)) return tries_ <= TRIES || next(Step::Done);
    const auto* ship = flown();
    if (!ship || ++tries_ > TRIES) return next(Step::Done);
    // The strongest stored weapon goes in; where its kind's slots are full, the weakest fitted
    // one of the kind comes out first when the stored one is clearly better.
    std::vector<std::shared_ptr<docked::ShopItem>> stored;
    for (const auto& row : panel->shopItems)
        if (const auto item = row->tag.as<ItemDefinition>(); item && !row->equipped && strength(*item) > 0)
            stored.push_back(row);
    std::stable_sort(stored.begin(), stored.end(), [](const auto& a, const auto& b) {
        return strength(*a->tag.template as<ItemDefinition>()) > strength(*b->tag.template as<ItemDefinition>());
    });
    for (const auto& row : stored) {
        const auto item = row->tag.as<ItemDefinition>();
        const bool bay = isBay(*item);
        int fitted = 0;
        std::shared_ptr<docked::ShopItem> weakest;
        for (const auto& other : panel->shopItems) {
            const auto o = other->tag.as<ItemDefinition>();
            if (!o || !other->equipped || isBay(*o) != bay || (!bay && !isGun(*o))) continue;
            ++fitted;
            if (!weakest || strength(*o) < strength(*weakest->tag.as<ItemDefinition>())) weakest = other;
        }
        const int slots = bay ? ship->getSlots() : ship->getCannonSlots();
        std::shared_ptr<docked::ShopItem> click;
        if (fitted < slots) click = row;
        else if (weakest && strength(*item) > strength(*weakest->tag.as<ItemDefinition>()) * 1.2) click = weakest;
        if (click)
            if (const auto t = Screen::aim(click->buy)) {
                deck_.log(std::string(click == row ? "fit " : "take out ") + click->tag.as<ItemDefinition>()->getName());
                deck_.click(*t, 20);
                return true;
            }
        break;  // the strongest waits for its slot; weaker ones would take it
    }
    return next(Step::Done);
}

}  // namespace campaign
