/*
 * Reads the captain records once and makes new captains from them on request. getCharacter gathers
 * the records that serve the faction, draws one for the name, and draws the face separately from
 * portraitList. Records are not changed by this, so one can name many captains.
 */
#include "base/GalaxyCharacters.h"

#include "base/GalaxyCharacter.h"
#include "base/WorldData.h"
#include "core/StaticReset.h"
#include "core/Trace.h"
#include "definitions/DefinitionFile.h"
#include "definitions/character/CharacterDefinition.h"
#include "definitions/character/PortraitNames.h"
#include "qor/tools/ConfigFile.h"
#include "qor/tools/Random.h"

namespace base {

using definitions::DefinitionFile;

std::shared_ptr<GalaxyCharacters> GalaxyCharacters::singleton;
CORE_RESET(GalaxyCharacters::reset);

namespace {

// Level fields are parsed as lists too; the first item counts, and a missing field gives 0.
int firstInt(const std::vector<std::string>& list) { return list.empty() ? 0 : DefinitionFile::readInt(list[0]); }

// The list must not be empty, and the returned reference points into it, so it must outlive the
// use.
template <class T> const T& pick(const std::vector<T>& list) {
    return list[static_cast<std::size_t>(qor::tools::Random::randInt(0, static_cast<int>(list.size()) - 1))];
}

}  // namespace

std::shared_ptr<GalaxyCharacters> GalaxyCharacters::getSingleton() {
    if (!singleton) {
        singleton = std::make_shared<GalaxyCharacters>();
        singleton->construct();
    }
    return singleton;
}

void GalaxyCharacters::construct() {
    allCharacters.clear();
    hashCollection.clear();
    if (auto file = DefinitionFile::read("characters.dat")) hashCollection = file->getHash();
    for (const auto& record : hashCollection) addCharacter(*record);
}

// Just the first portrait of the list is kept, while every faction listed is.
void GalaxyCharacters::addCharacter(const core::DynMap& record) {
    auto character = std::make_shared<GalaxyCharacter>();
    character->names = parseArraySyntax(DefinitionFile::find(record, "names"));
    const auto portraits = parseArraySyntax(DefinitionFile::find(record, "portrait"));
    if (!portraits.empty()) character->portrait = portraits[0];
    for (const auto& faction : parseArraySyntax(DefinitionFile::find(record, "faction")))
        character->factions.push_back(DefinitionFile::readInt(faction));
    character->levelLow = firstInt(parseArraySyntax(DefinitionFile::find(record, "levellow")));
    character->levelHigh = firstInt(parseArraySyntax(DefinitionFile::find(record, "levelhigh")));
    allCharacters.push_back(character);
}

// The lists are static because a reference is returned. No list may be empty, since getCharacter
// draws from it unchecked. Among the ten merchant faces 29 and 7 stand twice, so each has two
// chances in ten.
const std::vector<int>& GalaxyCharacters::portraitList(int faction) {
    static const std::vector<int> confederacy{35};
    static const std::vector<int> pirates{15, 17, 37, 38, 49, 50, 51, 52, 53, 54, 13, 48, 55, 56};
    static const std::vector<int> koth{22};
    static const std::vector<int> brotherhood{26};
    static const std::vector<int> tricorp{19};
    static const std::vector<int> hunters{16, 18, 25, 6, 7, 29, 4, 8, 6, 36, 41};
    // Traders, rustbackers, the neutral and every number above share the merchant faces.
    static const std::vector<int> merchants{27, 29, 36, 3, 6, 7, 29, 4, 8, 7};
    // Faction 5 and negative numbers also reach the default.
    switch (faction) {
        case 0: return confederacy;
        case 1: return pirates;
        case 2: return koth;
        case 3: return brotherhood;
        case 4: return tricorp;
        case 6: return hunters;
        default: return merchants;
    }
}

std::shared_ptr<definitions::character::CharacterDefinition> GalaxyCharacters::getCharacter(int faction, int level) {
    // Plain pointers suffice here: allCharacters owns the records and is not altered during the
    // call.
    std::vector<const GalaxyCharacter*> serving;
    for (const auto& character : allCharacters)
        if (character->factionValid(faction)) serving.push_back(character.get());
    if (serving.empty()) {
        CORE_TRACE("could not find faction: " + std::to_string(faction));
        for (const auto& character : allCharacters) serving.push_back(character.get());
    }
    // Still null when no records were loaded at all; the captain then gets a face but no name from
    // here.
    const GalaxyCharacter* record = serving.empty() ? nullptr : pick(serving);
    const int portrait = pick(portraitList(faction));

    auto captain = definitions::character::CharacterDefinition::create();
    if (record && !record->names.empty()) captain->name = pick(record->names);
    captain->portraitName = definitions::character::PortraitNames::imageName(portrait);
    captain->targetShipLevel = level;
    // Without world data the faction stays as create left it.
    if (const auto world = WorldData::getSingleton()) captain->faction = world->getFaction(faction);
    return captain;
}

std::vector<std::string> GalaxyCharacters::parseArraySyntax(const std::string* text) {
    return DefinitionFile::parseArraySyntax(text);
}

CORE_REGISTER(GalaxyCharacters) { CORE_ADD_FIELDS(GalaxyCharacters, hashCollection, allCharacters) }

}  // namespace base
