/*
 * Supplies the people for a bar, gives their text when they are talked to, and marks where someone
 * is still waiting. The lists are joined by position: entry i of each describes the same person.
 * overrideText is where progress is made: it writes donePeople and unlocked, which planetValid and
 * nameCorrect then read to drop finished people and admit new ones. With several people the end is
 * delayed, and update closes the stage once the bar is shut.
 */
#include "definitions/quest/QuestStageTalk.h"

#include <algorithm>

#include "definitions/quest/BarPerson.h"
#include "definitions/quest/QuestScenes.h"
#include "qor/tools/Random.h"

namespace definitions::quest {

// Only an explicit "0" locks a person; an empty list, a missing entry or any other value leaves
// them open.
bool QuestStageTalk::locked(const std::vector<std::string>& flags, std::size_t i) const {
    return !unlocked.empty() && i < flags.size() && flags[i] == "0";
}

std::shared_ptr<definitions::quest::BarPerson> QuestStageTalk::makePerson(const std::string& personName, const std::string& job) {
    auto person = definitions::quest::BarPerson::create();
    person->name = personName;
    person->occupation = job;
    // The range follows the five entries of PORTRAIT_FRAMES and must change with them.
    person->frameNumber = PORTRAIT_FRAMES[qor::tools::Random::randInt(0, 4)];
    person->questStage = self<QuestStage>();
    return person;
}

QuestStage::People QuestStageTalk::getBarPeople(int planetNumber) {
    const auto planets = split(planet);
    // With one planet the name and occupation are used whole, commas included, and the unlock
    // flags are not consulted.
    if (planets.size() == 1) {
        if (readInt(planet) != planetNumber) return {};
        return {makePerson(name, occupation)};
    }
    const auto names = split(name);
    const auto jobs = split(occupation);
    const auto flags = split(unlocked);
    People people;
    for (std::size_t i = 0; i < planets.size(); ++i) {
        int number = 0;
        if (!parseWhole(planets[i], number) || number != planetNumber || locked(flags, i)) continue;
        people.push_back(makePerson(i < names.size() ? names[i] : "", i < jobs.size() ? jobs[i] : ""));
    }
    return people;
}

std::string QuestStageTalk::overrideText(const std::string& personName) {
    const auto planets = split(planet);
    auto texts = talkText.empty() ? std::vector<std::string>{} : split(talkText, '~');
    // Pads with empty texts, so a planet without a text of its own still has an entry for the
    // return below.
    if (texts.size() < planets.size()) texts.resize(planets.size());
    if (planets.size() == 1) {
        done = true;
        return talkText;
    }
    auto doneFlags = split(donePeople);
    // A progress list shorter than the planets, as before the first talk, is replaced whole, not
    // padded.
    if (doneFlags.size() < planets.size()) doneFlags.assign(planets.size(), "false");
    const auto names = split(name);
    std::size_t k = 0;
    for (std::size_t i = 0; i < names.size(); ++i)
        if (names[i] == personName) k = i;
    if (k >= doneFlags.size()) k = 0;  // a name past the planet list is nobody's
    doneFlags[k] = "true";
    donePeople = join(doneFlags);
    // Not done at once: the player is still in the conversation, and update waits for the bar to
    // close.
    if (std::all_of(doneFlags.begin(), doneFlags.end(), [](const std::string& f) { return f == "true"; }))
        setDelayedDone(DONE_DELAY);
    // With planets "10,20,30", unlocksPlanet "20,0,0" and unlocked "1,0,0", talking to the first
    // person matches the second planet and leaves "1,1,0". Planets are compared as text, so both
    // lists must write a number the same way.
    if (!unlocksPlanet.empty()) {
        const auto unlocks = split(unlocksPlanet);
        auto flags = split(unlocked);
        if (k < unlocks.size())
            for (std::size_t j = 0; j < planets.size(); ++j) {
                if (planets[j] != unlocks[k]) continue;
                // The entries added in between are empty, which locked() treats as open, just as
                // it did when they were missing.
                if (flags.size() <= j) flags.resize(j + 1);
                flags[j] = '1';
            }
        unlocked = join(flags);
    }
    const auto endings = split(earlyEnding);
    // Ends the stage even if others have not been talked to.
    if (!earlyEnding.empty() && k < endings.size() && endings[k] == "1") setDelayedDone(DONE_DELAY);
    return texts[k];
}

// In a list, a planet stays valid until each unlocked person there is done; a single planet stays
// valid whatever donePeople says.
bool QuestStageTalk::planetValid(int planetNumber) {
    const std::string wanted = std::to_string(planetNumber);
    if (planet.find(',') == std::string::npos) return wanted == planet;
    const auto& planets = planets_.of(planet);
    const auto& doneFlags = done_.of(donePeople);
    const auto& flags = unlocked_.of(unlocked);
    for (std::size_t i = 0; i < planets.size(); ++i) {
        if (planets[i] != wanted || locked(flags, i)) continue;
        if (i >= doneFlags.size() || doneFlags[i] != "true") return true;
    }
    return false;
}

// Locked entries are passed over, and the first open one with this name decides.
bool QuestStageTalk::nameCorrect(const std::string& personName) {
    if (name.find(',') == std::string::npos) return personName == name;
    const auto& names = names_.of(name);
    const auto& doneFlags = done_.of(donePeople);
    const auto& flags = unlocked_.of(unlocked);
    for (std::size_t i = 0; i < names.size(); ++i) {
        if (names[i] != personName || locked(flags, i)) continue;
        return i >= doneFlags.size() || doneFlags[i] != "true";
    }
    return false;
}

bool QuestStageTalk::noBarPanel() { return !running().barOpen(); }

void QuestStageTalk::update(QuestDefinition& quest) {
    if (delayedDone > 0 && noBarPanel()) done = true;
    QuestStage::update(quest);
    // Parsed on the first update only; a later change to planet does not reach planetNumbers_.
    if (!planetsRead_) {
        for (const auto& piece : split(planet)) planetNumbers_.push_back(readInt(piece));
        planetsRead_ = true;
    }
    clearMarkers();
    if (running().onMap()) {
        updateOnMap();
    } else if (running().inPort()) {
        updateInPort();
    }
}

void QuestStageTalk::updateOnMap() {
    // Counts on the map only: a value of 3 opens the dialog on the third map tick, and the 0 it
    // leaves behind keeps it from opening again.
    if (dormantTime > 0 && --dormantTime == 0) showDialog(dormantDialog);
    for (int p : planetNumbers_)
        if (planetValid(p)) setMarkerOnPlanet(p, true);
}

void QuestStageTalk::updateInPort() {
    auto& scenes = running();
    const int dock = dockNumber();
    // The bar itself is marked only while the interface is clear; the rows below are marked
    // regardless.
    if (planetValid(dock) && interfaceClear()) markerEntity = scenes.barLocation();
    scenes.eachBarRow([this, dock](const QuestScenes::BarRow& row) {
        if (row.person && nameCorrect(*row.person) && planetValid(dock)) markerEntities->push_back(row.row);
    });
}

CORE_REGISTER(QuestStageTalk) {
    CORE_ADD_FIELDS(QuestStageTalk, planet, name, occupation, talkText, frame, donePeople, dormantTime, dormantDialog,
                    unlocksPlanet, unlocked, earlyEnding)
    b.save({"barText", "planet", "name", "occupation", "frame", "talkText", "startDialog", "endDialog", "description",
            "payment", "dormantTime", "dormantDialog", "unlocksPlanet", "unlocked", "earlyEnding", "donePeople"});
}

}  // namespace definitions::quest
