/*
 * Answers text lookups from records read once, on the first getSingleton call. get and
 * getMatchedPair find the section's record, and lookupIn tries the key and then "default" through
 * getIndividual. The two are tied by lastRand, which a random pick writes and a matched lookup
 * reads, so the plain lookup must come first, with no other random pick in between, whatever its
 * section.
 */
#include "definitions/Quotes.h"

#include "core/StaticReset.h"
#include "core/Text.h"
#include "core/Trace.h"
#include "definitions/DefinitionFile.h"
#include "qor/tools/ConfigFile.h"
#include "qor/tools/Random.h"

namespace definitions {

std::shared_ptr<Quotes> Quotes::singleton;
CORE_RESET(Quotes::reset);

void Quotes::reset() { singleton.reset(); }

std::shared_ptr<Quotes> Quotes::getSingleton() {
    if (!singleton) {
        singleton = std::make_shared<Quotes>();
        singleton->construct();
    }
    return singleton;
}

void Quotes::construct() {
    // A missing file is a table without records: every lookup gives "".
    if (auto file = definitions::DefinitionFile::read("quotes.dat")) hashCollection = file->getHash();
}

// The first record of that name wins, and records without a name are passed over. The pointer
// belongs to hashCollection.
const core::DynMap* Quotes::findSection(const std::string& section) const {
    for (const Record& record : hashCollection)
        if (const core::Dynamic* name = record->find("name"); name && name->str() == section) return record.get();
    return nullptr;
}

std::string Quotes::lookupIn(const core::DynMap& record, const std::string& key, bool matched) {
    std::string text = getIndividual(record, key, matched);
    if (!text.empty()) return text;
    return getIndividual(record, "default", matched);
}

std::string Quotes::get(const std::string& section, const std::string& key) {
    lastPair = section + "," + key;
    const core::DynMap* record = findSection(section);
    return record ? lookupIn(*record, key, false) : std::string();
}

std::string Quotes::getMatchedPair(const std::string& section, const std::string& key) {
    lastMatchedPair = section + "," + key;
    const core::DynMap* record = findSection(section);
    return record ? lookupIn(*record, key, true) : std::string();
}

// A text under the bare key wins over numbered ones and leaves lastRand as it was.
std::string Quotes::getIndividual(const core::DynMap& record, const std::string& key, bool matched) {
    if (const core::Dynamic* own = record.find(key); own && !own->str().empty()) return own->str();
    std::vector<const std::string*> alternatives;
    for (int i = 1; i <= MAX_ALTERNATIVES; ++i) {
        const core::Dynamic* text = record.find(key + std::to_string(i));
        // The first gap ends the list: with key1, key2 and key4 present, only two alternatives
        // count.
        if (!text || text->str().empty()) break;
        alternatives.push_back(&text->str());
    }
    const int count = static_cast<int>(alternatives.size());
    if (matched) {
        // A previous pick of 2 takes key3. With fewer than three alternatives the lookup is traced
        // and falls through to a fresh random pick, which moves lastRand.
        if (lastRand < count) return std::string(core::trim(*alternatives[static_cast<std::size_t>(lastRand)]));
        CORE_TRACE("invalid matching pair " + lastPair + "," + lastMatchedPair);
    }
    if (count == 0) return {};
    int pick = qor::tools::Random::randInt(0, count - 1);
    // With three or more alternatives a text never follows itself.
    while (pick == lastRand && count > 2) pick = qor::tools::Random::randInt(0, count - 1);
    lastRand = pick;
    return std::string(core::trim(*alternatives[static_cast<std::size_t>(pick)]));
}

CORE_REGISTER(Quotes) {
    CORE_ADD_FIELDS(Quotes, lastMatchedPair, lastPair, lastRand)
}

}  // namespace definitions
