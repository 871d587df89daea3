/*
 * Carries the shared behaviour of quest stages and builds stages from quest data. loadFrom picks a
 * class by the node's "mission", fills its registered fields through reflection with planet
 * numbers converted on the way, then lets the stage read the rest itself. At run time the stage
 * asks the installed QuestScenes about the map or port being updated, and puts its marks in
 * markerEntity, markerEntities and pointsAt. A stage ends through the done flag, set directly or
 * by the delayedDone countdown that update runs.
 */
#include "definitions/quest/QuestStage.h"

#include <algorithm>
#include <cstdint>

#include "core/Number.h"
#include "core/Text.h"
#include "core/Trace.h"
#include "definitions/character/CharacterDefinition.h"
#include "definitions/quest/BarPerson.h"
#include "definitions/world/DockLocationDefinition.h"
#include "definitions/quest/QuestScenes.h"
#include "qor/Machine.h"
#include "qor/data/DataNode.h"
#include "qor/game/Entity.h"
#include "qor/game/Scene.h"

namespace definitions::quest {

namespace {

// Planet numbers in the game count from 0 in blocks of 1000 per system, so 1025 lies in system 2;
// quest files use blocks of 100 and count from 1.
constexpr int SYSTEM_BLOCK = 1000;
constexpr int FILE_SYSTEM_BLOCK = 100;
constexpr int DIRECT_NUMBERS = 10000;

}  // namespace

// ---- Numbers and lists

int QuestStage::systemOf(int planet) { return (planet - planet % SYSTEM_BLOCK) / SYSTEM_BLOCK + 1; }

// With planetHack, 326 becomes 3 * 1000 + 26 - 1 = 3025, which systemOf places in system 4. A
// number above 10000 skips the block conversion: 10026 becomes 26, then 25. Without planetHack
// only the 1 is taken off.
int QuestStage::fixPlanetNumber(int number, bool planetHack) {
    std::int64_t n = number;
    if (planetHack) {
        if (n > DIRECT_NUMBERS)
            n -= DIRECT_NUMBERS;
        else
            n = (n / FILE_SYSTEM_BLOCK) * SYSTEM_BLOCK + n % FILE_SYSTEM_BLOCK;
    }
    // The 64-bit value matters here: a large negative number times ten, or INT32_MIN less one,
    // would overflow an int before the clamp could act.
    n -= 1;
    return static_cast<int>(std::clamp<std::int64_t>(n, INT32_MIN, INT32_MAX));
}

// Only systems 1 and 2 have a choice of gate. From system 1, a target in 4 goes by 26 and one in 2
// or 3 by 25; systems 3 and 4 give their one gate whatever the target. An unknown shown system
// gives -1, on which setMarkerOnPlanet keeps the planet itself as its target.
int QuestStage::gateTowards(int shownSystem, int targetSystem) {
    switch (shownSystem) {
        case 1: return targetSystem == 4 ? 26 : 25;
        case 2: return targetSystem == 3 ? 1026 : 1025;
        case 3: return 2003;
        case 4: return 3003;
        default: return -1;
    }
}

int QuestStage::leadingInt(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size() && core::isBlank(text[i])) ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '-' || text[i] == '+')) negative = text[i++] == '-';
    std::int64_t value = 0;
    // The value is held at 2^31 after each digit, so a long run of digits cannot overflow the
    // 64-bit sum, and INT32_MIN can still be reached once the sign is applied. "9999999999" thus
    // ends as 2147483647.
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i)
        value = std::min<std::int64_t>(value * 10 + (text[i] - '0'), INT32_MAX + std::int64_t{1});
    if (negative) value = -value;
    return static_cast<int>(std::clamp<std::int64_t>(value, INT32_MIN, INT32_MAX));
}

// The "0x" must be the very first characters: with a blank or sign before it the text goes to
// leadingInt, which stops at the x and gives 0. Hexadecimal digits wrap at 32 bits instead of
// clamping, so "0xFFFFFFFF" gives -1.
int QuestStage::readInt(std::string_view text) {
    if (text.size() >= 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X')) {
        std::uint32_t value = 0;
        for (char c : text.substr(2)) {
            int digit = -1;
            if (c >= '0' && c <= '9') digit = c - '0';
            if (c >= 'a' && c <= 'f') digit = c - 'a' + 10;
            if (c >= 'A' && c <= 'F') digit = c - 'A' + 10;
            if (digit < 0) break;
            value = value * 16 + static_cast<std::uint32_t>(digit);
        }
        return static_cast<int>(value);
    }
    return leadingInt(text);
}

// On false, out keeps its old value. "12a" and a lone "-" are refused, while digits beyond the int
// range are accepted and clamped by leadingInt.
bool QuestStage::parseWhole(std::string_view text, int& out) {
    const auto t = core::trim(text);
    std::size_t i = (!t.empty() && (t[0] == '-' || t[0] == '+')) ? 1 : 0;
    if (i >= t.size()) return false;
    for (std::size_t j = i; j < t.size(); ++j)
        if (t[j] < '0' || t[j] > '9') return false;
    out = leadingInt(t);
    return true;
}

std::vector<std::string> QuestStage::split(std::string_view text, char separator) {
    std::vector<std::string> pieces;
    for (auto piece : core::split(text, std::string_view(&separator, 1))) pieces.emplace_back(piece);
    return pieces;
}

// Empty pieces keep their separators, so a list that is split, changed and joined again has its
// entries in the same places.
std::string QuestStage::join(const std::vector<std::string>& pieces, char separator) {
    std::string out;
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        if (i) out += separator;
        out += pieces[i];
    }
    return out;
}

// ---- The running scene

QuestScenes& QuestStage::running() { return QuestScenes::installed(); }

int QuestStage::dockNumber() {
    const auto dock = running().dock();
    return dock ? dock->number : -1;
}

QuestStage::SceneRef QuestStage::runningScene() { return qor::Machine::currentlyUpdatingScene; }

// Without a scene being updated the answer is false, so a stage that waits for a clear interface
// goes on waiting.
bool QuestStage::interfaceClear() {
    const auto& scene = qor::Machine::currentlyUpdatingScene;
    return scene && scene->guiLayerOK(0);
}

// A ship that still lives in another scene does not count: its scene must be the very one being
// updated.
bool QuestStage::isAliveHere(qor::game::Entity& ship) {
    return !ship._removed && ship.liveScene() == qor::Machine::currentlyUpdatingScene.get();
}

bool QuestStage::goneHere(const EntityRef& ship, const SceneRef& map) {
    // An empty reference was never given a ship; an expired one had one, which its map freed
    // after its removal (a map frees nothing else while it lives).
    const EntityRef none;
    // lock() gives null for both an empty and an expired reference. owner_before tells them apart,
    // because an expired reference still has its control block and an empty one has none.
    const bool watched = ship.owner_before(none) || none.owner_before(ship);
    const auto& running = qor::Machine::currentlyUpdatingScene;
    // A ship met on another map is never reported gone here. A map that has been freed locks to
    // null and so differs from the running one as well.
    if (!watched || !running || map.lock() != running) return false;
    const auto s = ship.lock();
    return !s || s->_removed;
}

void QuestStage::showDialog(int number, bool fullScreen) const { running().showDialog(number, dialogFile, fullScreen); }

void QuestStage::showFind(const std::string& header, const std::string& text, bool flyOff) {
    running().showFind(header, text, flyOff);
}

// Afterwards markerEntities is non-null, which setMarkerOnPlanet needs before it is called with
// several set, since it drops the icons when there is no list. A list someone else holds is
// replaced, so their copy keeps its entries. markerEntity and pointsAt are left alone.
void QuestStage::clearMarkers() {
    // The list is emptied in place unless someone else still holds it.
    if (markerEntities && markerEntities.use_count() == 1)
        markerEntities->clear();
    else
        markerEntities = std::make_shared<std::vector<EntityRef>>();
}

// ---- Planets and markers

bool QuestStage::effectsPlanet(int planet) {
    // The field is looked up by name in the stage's class, so a kind takes part just by
    // registering a whole-number "planet". A "planet" held as text, such as a list, answers false.
    const auto* field = getClass().findField("planet");
    if (!field || field->type.kind != core::Dynamic::Kind::Int) return false;
    return field->get(*this).asInt() == planet;
}

bool QuestStage::planetInSolarSystem(int planet) {
    auto& scenes = running();
    if (!scenes.onMap()) return false;
    const int system = systemOf(planet);
    // This only traces; the comparison below still runs with the odd system number.
    if (system < 1 || system > 4) CORE_TRACE("w - t - f");
    return scenes.mapSystem() == system;
}

QuestStage::Planet QuestStage::getPlanet(int planet) {
    auto& scenes = running();
    return scenes.onMap() ? scenes.planetIcon(planet) : nullptr;
}

// For planet 3005, in system 4, on a map showing system 1, the target becomes gate 26 and that
// gate's icon is marked. On a map that shows no single system nothing is marked or recorded.
void QuestStage::setMarkerOnPlanet(int planet, bool several) {
    auto& scenes = running();
    if (!scenes.onMap() || !scenes.systemMap()) return;
    int target = planet;
    const int system = systemOf(planet);
    const int shown = scenes.mapSystem();
    if (system != shown) {
        const int gate = gateTowards(shown, system);
        if (gate >= 0) target = gate;
    }
    // Recorded even when no icon matches, since waitsOn works from dock numbers and not from
    // icons.
    pointsAt.push_back(target);
    scenes.eachPlanet(target, QuestScenes::PlanetBy::Dock, [this, several](const EntityPtr& icon) {
        if (several) {
            if (markerEntities) markerEntities->push_back(icon);
        } else {
            // When several icons share the dock number, the last one visited stays marked.
            markerEntity = icon;
        }
    });
}

StepWait QuestStage::waitsOn(const character::PlayerDefinition& player) { return StepWait::navigation(pointsAt, player); }

// The first call wins: later calls cannot shorten or extend a running count. A value of 0 starts
// nothing.
void QuestStage::setDelayedDone(int ticks) {
    if (delayedDone == 0) delayedDone = ticks;
}

// ---- Defaults

bool QuestStage::handlePlanetPod(bool, int) { return false; }
std::string QuestStage::overrideText(const std::string&) { return ""; }
QuestStage::People QuestStage::getBarPeople(int) { return {}; }
std::shared_ptr<definitions::quest::BarPerson> QuestStage::getBarPerson(int) { return nullptr; }
// Nothing to read here: a stage with fields of its own in the quest file reads them itself.
void QuestStage::readFrom(const qor::data::DataNode&) {}
// Nothing happens here: only the stages that wait for a won battle answer a victory.
void QuestStage::handleVictory(const std::shared_ptr<character::CharacterDefinition>&) {}

std::string QuestStage::getInstructions() {
    std::string text(core::trim(description));
    if (text.empty()) return "";
    if (text.back() != '.' && text.back() != '!') text += ".";
    return text;
}

// A delay of 3 sets done on the third update. A kind that overrides update has to call this one
// for setDelayedDone to take effect.
void QuestStage::update(QuestDefinition&) {
    if (delayedDone > 0) {
        --delayedDone;
        if (delayedDone <= 0) done = true;
    }
}

// ---- The stage factory

namespace {

// The kinds by their "mission" value, in the order the loader compares them.
struct Kind {
    std::string_view mission;
    std::string_view className;
};
// The mission text must match exactly, case included. A new kind needs a row here and a class
// registered under the same name, or loadFrom falls back to a plain QuestStage.
constexpr Kind kKinds[] = {
    {"assassination", "definitions.quest.QuestStageAssassination"},
    {"return", "definitions.quest.QuestStageReturn"},
    {"getcommodity", "definitions.quest.QuestStageGetCommodity"},
    {"talk", "definitions.quest.QuestStageTalk"},
    {"search", "definitions.quest.QuestStageSearch"},
    {"factionkill", "definitions.quest.QuestStageFactionKill"},
    {"flyoverplanet", "definitions.quest.QuestStageFlyOverPlanet"},
    {"landonplanet", "definitions.quest.QuestStageLandOnPlanet"},
    {"takeoff", "definitions.quest.QuestStageTakeOff"},
    {"battle", "definitions.quest.QuestStageBattle"},
    {"gotobar", "definitions.quest.QuestStageGoToBar"},
    {"getmoney", "definitions.quest.QuestStageGetMoney"},
    {"meetship", "definitions.quest.QuestStageMeetShip"},
    {"paytarrif", "definitions.quest.QuestStagePayTarrif"},
    {"mine", "definitions.quest.QuestStageMine"},
    {"chase", "definitions.quest.QuestStageChase"},
    {"followed", "definitions.quest.QuestStageFollowed"},
    {"flyaround", "definitions.quest.QuestStageFlyAround"},
    {"galfordopen", "definitions.quest.QuestStageGalfordOpen"},
    {"newact", "definitions.quest.QuestStageNewAct"},
    {"freeplanet", "definitions.quest.QuestStageFreePlanet"},
    {"robingoodencounter", "definitions.quest.QuestStageRobinGoodEncounter"},
    {"complete", "definitions.quest.QuestStageComplete"},
    {"truce", "definitions.quest.QuestStageTruce"},
};

// Spelled as the class fields are, capitals included, because loadFrom tests the field's name and
// not the lower-case key of the node.
constexpr std::string_view kPlanetFields[] = {"planet", "planeta", "planetb", "unlocksPlanet", "alternatePlanets", "planets"};

bool isPlanetField(std::string_view name) {
    return std::find(std::begin(kPlanetFields), std::end(kPlanetFields), name) != std::end(kPlanetFields);
}

// The file's planet value, each entry of a list fixed alike.
core::Dynamic planetValue(const std::string& text, bool planetHack) {
    // A single number is returned as an int and a list as text: with planetHack, "101,102" becomes
    // "1000,1001". An empty value without a comma reads as 0 and so becomes -1.
    if (text.find(',') == std::string::npos)
        return core::Dynamic(QuestStage::fixPlanetNumber(QuestStage::readInt(text), planetHack));
    auto pieces = QuestStage::split(text);
    for (auto& piece : pieces)  // an empty entry (a trailing comma) names no planet and stays empty
        if (!core::trim(piece).empty())
            piece = std::to_string(QuestStage::fixPlanetNumber(QuestStage::readInt(piece), planetHack));
    return core::Dynamic(QuestStage::join(pieces));
}

// The value converted to what the field holds: text, a whole number or a number.
core::Dynamic converted(const core::Dynamic& value, core::Dynamic::Kind kind) {
    // Going through text lets one rule serve values of differing kinds. A whole-number field takes
    // just the leading number, so "3.7" gives 3 and the list "1000,1001" gives 1000.
    const std::string text = value.isString() ? value.str() : value.toString();
    switch (kind) {
        case core::Dynamic::Kind::Int: return core::Dynamic(QuestStage::leadingInt(text));
        case core::Dynamic::Kind::Double: {
            double number = 0;
            return core::Dynamic(core::tryParseLeadingNumber(text, number) ? number : 0.0);
        }
        default: return core::Dynamic(text);
    }
}

}  // namespace

QuestStage::Ptr QuestStage::loadFrom(const qor::data::DataNode& node, bool planetHack) {
    const auto* missionValue = node.values->find("mission");
    const std::string mission = missionValue ? missionValue->toString() : "";
    Ptr stage;
    for (const auto& kind : kKinds)
        if (kind.mission == mission) stage = std::dynamic_pointer_cast<QuestStage>(core::Registry::make(kind.className));
    // Reached for an unlisted mission, and also when the registry makes no stage for a listed
    // class. The plain stage returned has none of the node's keys read into it.
    if (!stage) {
        CORE_TRACE("Invalid mission type: " + mission);
        return std::make_shared<QuestStage>();
    }
    std::vector<std::string> names = stage->getFields();
    names.emplace_back("isbranch");
    names.emplace_back("setbranch");
    for (const auto& name : names) {
        // Keys are looked up in lower case but fields by their own spelling, so startDialog is
        // filled from "startdialog". An absent or null key leaves the field's default.
        const auto* value = node.values->find(core::lowerCase(name));
        const auto* field = stage->getClass().findField(name);
        if (!value || value->isNull() || !field || !field->set) continue;
        const core::Dynamic raw = isPlanetField(name) ? planetValue(value->toString(), planetHack) : *value;
        field->set(*stage, converted(raw, field->type.kind));
    }
    // Runs last, so a kind's own reading finds the common fields already filled and may replace
    // them.
    stage->readFrom(node);
    return stage;
}

CORE_REGISTER(QuestStage) {
    // These names are what findField looks up, so renaming a field here also changes the key
    // loadFrom reads for it.
    CORE_ADD_FIELDS(QuestStage, markerEntity, markerEntities, done, barText, startDialog, endDialog, description,
                    setbranch, isbranch, payment, fullScreenDialog, delayedDone, dialogFile, interruptsDialog,
                    pointsAt)
    CORE_SAVE(QuestStage)
}

}  // namespace definitions::quest
