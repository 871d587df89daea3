/*
 * Turns the stage a running quest stands on into a flat Errand: a kind plus whichever docks,
 * people, goods, money, ship or faction that stage type carries. current() finds the stage and
 * guards the lookup, read() tests it against the concrete stage types in turn and copies their
 * fields, and words() and numbers() split the comma-separated lists some stages keep. Nothing is
 * cached, so a call reflects the stage as it stands, with people already spoken to, places already
 * searched and planets already freed left out.
 */
#include "Goal.h"

#include "definitions/character/PlayerDefinition.h"
#include "definitions/quest/BarPerson.h"
#include "definitions/quest/QuestDefinition.h"
#include "definitions/quest/QuestStageAssassination.h"
#include "definitions/quest/QuestStageChase.h"
#include "definitions/quest/QuestStageFactionKill.h"
#include "definitions/quest/QuestStageFlyAround.h"
#include "definitions/quest/QuestStageFlyOverPlanet.h"
#include "definitions/quest/QuestStageFollowed.h"
#include "definitions/quest/QuestStageFreePlanet.h"
#include "definitions/quest/QuestStageGetCommodity.h"
#include "definitions/quest/QuestStageGetMoney.h"
#include "definitions/quest/QuestStageGoToBar.h"
#include "definitions/quest/QuestStageLandOnPlanet.h"
#include "definitions/quest/QuestStageMeetShip.h"
#include "definitions/quest/QuestStageMine.h"
#include "definitions/quest/QuestStagePayTarrif.h"
#include "definitions/quest/QuestStageReturn.h"
#include "definitions/quest/QuestStageRobinGoodEncounter.h"
#include "definitions/quest/QuestStageSearch.h"
#include "definitions/quest/QuestStageTakeOff.h"
#include "definitions/quest/QuestStageTalk.h"

namespace campaign {

using namespace definitions::quest;
using Kind = Errand::Kind;

namespace {

// Callers add ship, money or faction afterwards, because assigning the result to an errand
// replaces all of its fields.
Errand at(Kind kind, std::vector<int> docks) {
    Errand e;
    e.kind = kind;
    e.docks = std::move(docks);
    return e;
}

}  // namespace

// Empty items are dropped, so positions can shift: "3,,5" gives {3, 5}. An item that does not
// start with a number becomes 0, as atoi has it.
std::vector<int> Goal::numbers(const std::string& list) {
    std::vector<int> out;
    for (const auto& w : words(list))
        if (!w.empty()) out.push_back(std::atoi(w.c_str()));
    return out;
}

// Keeps empty items so that parallel lists stay aligned by position: "a,,b" gives "a", "" and "b".
// An empty list gives one empty word, not none, and spaces are not trimmed.
std::vector<std::string> Goal::words(const std::string& list, char separator) {
    std::vector<std::string> out;
    std::string current;
    for (const char c : list) {
        if (c == separator) {
            out.push_back(current);
            current.clear();
        } else {
            current += c;
        }
    }
    out.push_back(current);
    return out;
}

int Goal::giverDock(const QuestDefinition& quest) {
    if (quest.barPerson) return quest.barPerson->planetNumber;
    return quest.planet;
}

Errand Goal::current(const definitions::character::PlayerDefinition& player) {
    const auto quest = player.activeQuest();
    // A stage index equal to the size (4 in a quest of 4 stages) is out of range too and gives the
    // default errand.
    if (!quest || quest->stage < 0 || static_cast<std::size_t>(quest->stage) >= quest->stages.size()) return {};
    const auto& stage = quest->stages[static_cast<std::size_t>(quest->stage)];
    if (!stage) return {};
    Errand e = read(*stage, *quest);
    // Filled in here for every stage type, since read() hands back an errand with neither field
    // set.
    e.quest = quest->name;
    e.says = stage->description;
    return e;
}

// The first type that matches wins, so a stage type derived from another must be tested before its
// base. A stage no branch knows keeps the default kind.
Errand Goal::read(const QuestStage& stage, const QuestDefinition& quest) {
    Errand e;
    if (const auto* s = dynamic_cast<const QuestStageTalk*>(&stage)) {
        e.kind = Kind::Talk;
        // The four lists run in parallel, one position per person. With planets "3,7,9", done
        // "true,false" and unlocked "1,1,0", the first is done and the third locked, which leaves
        // dock 7.
        const auto docks = words(s->planet);
        const auto names = words(s->name);
        const auto done = words(s->donePeople);
        const auto locked = words(s->unlocked);
        for (std::size_t i = 0; i < docks.size(); ++i) {
            if (i < done.size() && done[i] == "true") continue;
            // The list holds unlocked flags: only an exact "0" shuts a person out, and a missing
            // entry counts as unlocked.
            if (!s->unlocked.empty() && i < locked.size() && locked[i] == "0") continue;
            e.docks.push_back(std::atoi(docks[i].c_str()));
            // A missing name is stored as an empty string, so people and docks keep the same
            // length and order.
            e.people.push_back(i < names.size() ? names[i] : "");
        }
    } else if (dynamic_cast<const QuestStageTakeOff*>(&stage)) {
        e.kind = Kind::TakeOff;
    } else if (const auto* s = dynamic_cast<const QuestStageFlyOverPlanet*>(&stage)) {
        e = at(Kind::Park, {s->planet});
    } else if (const auto* s = dynamic_cast<const QuestStageGetMoney*>(&stage)) {
        e.kind = Kind::Money;
        e.money = s->amount;
    } else if (const auto* s = dynamic_cast<const QuestStageGetCommodity*>(&stage)) {
        e.kind = Kind::Goods;
        const auto names = words(s->commodity);
        const auto amounts = numbers(s->amount);
        // A missing amount counts as 1: names "a,b" with amounts "5" ask for 5 of a and 1 of b.
        for (std::size_t i = 0; i < names.size(); ++i)
            e.goods.emplace_back(names[i], i < amounts.size() ? amounts[i] : 1);
    } else if (const auto* s = dynamic_cast<const QuestStagePayTarrif*>(&stage)) {
        e = at(Kind::Pay, {s->planet});
        e.money = s->tarrif;
    } else if (const auto* s = dynamic_cast<const QuestStageLandOnPlanet*>(&stage)) {
        e = at(Kind::Land, {s->planet});
    } else if (const auto* s = dynamic_cast<const QuestStageGoToBar*>(&stage)) {
        e = at(Kind::Bar, {s->planet});
    } else if (const auto* s = dynamic_cast<const QuestStageSearch*>(&stage)) {
        // The stage's own planet stays the first dock whatever has been swept; alternates follow
        // it.
        e = at(Kind::Search, {s->planet});
        // The alternates the pods have not swept yet, as the map marks them.
        const auto alternates = s->alternates();
        // The loop indexes these flags by the position of the alternate, so it needs one for each,
        // hence the count passed in.
        const auto swept = s->searchedFlags(alternates.size());
        for (std::size_t i = 0; i < alternates.size(); ++i)
            if (swept[i] != "1") e.docks.push_back(alternates[i]);
    } else if (const auto* s = dynamic_cast<const QuestStageMine*>(&stage)) {
        e = at(Kind::Mine, {s->planet});
    } else if (const auto* s = dynamic_cast<const QuestStageMeetShip*>(&stage)) {
        // The docks are the fallback: MapPilot::touch() follows the ship while it is on the map
        // and turns to them when the ship gives no place to fly to.
        e = at(Kind::Touch, {s->planeta, s->planetb});
        e.ship = s->ship;
    } else if (const auto* s = dynamic_cast<const QuestStageChase*>(&stage)) {
        e = at(Kind::Touch, numbers(s->planets));
        e.ship = s->ship;
    } else if (const auto* s = dynamic_cast<const QuestStageAssassination*>(&stage)) {
        // There are no docks to fall back on, so once the ship is gone MapPilot::touch() trades
        // instead.
        e.kind = Kind::Touch;
        e.ship = s->ship;
    } else if (const auto* s = dynamic_cast<const QuestStageFollowed*>(&stage)) {
        e = at(Kind::Park, {s->planet});
        e.ship = s->ship;
    } else if (const auto* s = dynamic_cast<const QuestStageFlyAround*>(&stage)) {
        (void)s;
        e.kind = Kind::Roam;
    } else if (const auto* s = dynamic_cast<const QuestStageFactionKill*>(&stage)) {
        e.kind = Kind::Hunt;
        e.faction = s->faction;
    } else if (const auto* s = dynamic_cast<const QuestStageFreePlanet*>(&stage)) {
        // A planet freed already is not flown to again.
        const auto all = numbers(s->planet);
        // Flags match planets by position, and a planet past the end of the flags counts as held:
        // "4,6,8" with one flag, set, leaves {6, 8}.
        std::vector<int> held;
        for (std::size_t i = 0; i < all.size(); ++i)
            if (i >= s->destroyed.size() || !s->destroyed[i]) held.push_back(all[i]);
        e = at(Kind::Free, held);
        e.faction = s->faction;
    } else if (dynamic_cast<const QuestStageReturn*>(&stage)) {
        e = at(Kind::Return, {giverDock(quest)});
        if (quest.barPerson) e.people.push_back(quest.barPerson->name);
    } else if (dynamic_cast<const QuestStageRobinGoodEncounter*>(&stage)) {
        // The outlaw shows himself to a captain who comes near Old Nassad, the marked planet.
        e = at(Kind::Park, {QuestStageRobinGoodEncounter::OUTLAW_PLANET});
    }
    // A marker on a ship the stage placed leads there too.
    if (e.ship.expired() && !stage.markerEntity.expired() && e.kind == Kind::Touch) e.ship = stage.markerEntity;
    return e;
}

}  // namespace campaign
