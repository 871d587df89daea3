/*
 * Sends search pods from the port and sorts what they find: the main planet ends the stage, an
 * alternate only gives its own find and is ticked off. alternatePlanets and alternatesSearched are
 * parallel lists, and validPlanet reads both to decide where markers and pods may still go.
 * Entries that are not numbers take no place in the flag list, so the methods that pair the two
 * must skip them alike.
 */
#include "definitions/quest/QuestStageSearch.h"

#include <algorithm>

#include "definitions/quest/QuestScenes.h"

namespace definitions::quest {

std::vector<int> QuestStageSearch::alternates() const {
    std::vector<int> numbers;
    for (const auto& piece : split(alternatePlanets)) {
        int number = 0;
        if (parseWhole(piece, number)) numbers.push_back(number);
    }
    return numbers;
}

std::vector<std::string> QuestStageSearch::searchedFlags(std::size_t count) const {
    std::vector<std::string> flags;
    if (!alternatesSearched.empty()) flags = split(alternatesSearched);
    // Also cuts surplus flags: a count of 3 turns "1" into 1, 0, 0, and a count of 1 keeps just
    // the first of several.
    flags.resize(count, "0");
    return flags;
}

bool QuestStageSearch::validPlanet(int planetNumber) {
    if (planetNumber == planet) return true;
    const auto& flags = flagsList_.of(alternatesSearched);
    // With alternates "12,,40" and flags "0,1", planet 40 has index 1 and counts as searched. A
    // missing flag means not searched.
    std::size_t index = 0;  // counts the alternates that name a planet
    for (const auto& piece : alternatesList_.of(alternatePlanets)) {
        int number = 0;
        if (!parseWhole(piece, number)) continue;
        const bool searched = !alternatesSearched.empty() && index < flags.size() && flags[index] == "1";
        if (number == planetNumber && !searched) return true;
        ++index;
    }
    return false;
}

void QuestStageSearch::setPlanetSearched(int planetNumber) {
    const auto numbers = alternates();
    auto flags = searchedFlags(numbers.size());
    // Marks every entry with this number, so a planet listed twice is not left open by its second
    // entry.
    for (std::size_t i = 0; i < numbers.size(); ++i)
        if (numbers[i] == planetNumber) flags[i] = '1';
    alternatesSearched = join(flags);
}

// Unlike validPlanet, this stays true for an alternate that has already been searched.
bool QuestStageSearch::effectsPlanet(int planetNumber) {
    const auto numbers = alternates();
    return planetNumber == planet || std::find(numbers.begin(), numbers.end(), planetNumber) != numbers.end();
}

bool QuestStageSearch::handlePlanetPod(bool mining, int planetNumber) {
    if (mining) return false;
    if (planetNumber == planet) {
        if (endDialog.empty()) showFind(header, text, false);
        done = true;
        return true;
    }
    // Turns away unrelated planets and alternates already searched, so a find is not given twice.
    if (!validPlanet(planetNumber)) return false;
    showFind(alternateHeader, alternateText, true);
    setPlanetSearched(planetNumber);
    return true;
}

void QuestStageSearch::update(QuestDefinition&) {
    // Markers are rebuilt each tick, which is how an alternate loses its marker once it is
    // searched.
    clearMarkers();
    if (running().onMap()) {
        setMarkerOnPlanet(planet, true);
        markedAlternates_.clear();
        for (const auto& piece : alternatesList_.of(alternatePlanets)) {
            int number = 0;
            if (parseWhole(piece, number)) markedAlternates_.push_back(number);
        }
        for (int number : markedAlternates_)
            if (validPlanet(number)) setMarkerOnPlanet(number, true);
    }
    updateDocked();
}

void QuestStageSearch::updateDocked() {
    auto& scenes = running();
    // The dock must still be valid, so a searched alternate gets no new pods.
    if (!scenes.inPort() || !validPlanet(dockNumber()) || scenes.portTicks() <= DOCKED_TICKS || scenes.questPodsSent())
        return;
    createSearchPods();
}

void QuestStageSearch::createSearchPods() { running().sendQuestPods(false); }

CORE_REGISTER(QuestStageSearch) {
    CORE_ADD_FIELDS(QuestStageSearch, planet, header, text, alternatePlanets, alternateHeader, alternateText, alternatesSearched)
    b.save({"barText", "planet", "header", "text", "startDialog", "endDialog", "description", "payment",
            "alternatePlanets", "alternateHeader", "alternateText", "alternatesSearched"});
}

}  // namespace definitions::quest
