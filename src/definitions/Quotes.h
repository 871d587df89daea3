#pragma once
// The game's texts from "quotes.dat": faction names, encounter titles and texts, dialog
// lines, notices. A text is asked for by section (a record's title) and key. A key may stand
// for a set of alternatives (the key followed by 1, 2, ...), of which one is picked at
// random, never the index of the previous pick when there are three or more; a matched
// lookup takes the alternative at the previous pick's index, so that a title and its text,
// or a line and its answer, belong together. A record's "default" stands in for a key it
// lacks.
//
// The planet-event and sabotage loaders read their own sections of the same file.

#include <memory>
#include <string>
#include <vector>

#include "core/Object.h"

namespace definitions {

class Quotes : public core::Object {
public:
    // Registered as "base.Quotes", its name before it moved here: the save tests name it
    // (docs/architecture.md, names registered under another package).
    CORE_CLASS(Quotes, "base.Quotes", core::Object)

    using Record = std::shared_ptr<core::DynMap>;

    // Alternatives are numbered from 1 up to this.
    static constexpr int MAX_ALTERNATIVES = 999;

    std::vector<Record> hashCollection;  // the records in file order
    std::string lastMatchedPair;         // section,key of the last matched lookup
    std::string lastPair;                // section,key of the last plain lookup
    int lastRand = 0;                    // index of the last random pick, for every section

    static std::shared_ptr<Quotes> singleton;
    // Reads "quotes.dat" on the first call.
    static std::shared_ptr<Quotes> getSingleton();

    void construct();

    // Like get, but among alternatives the one at the previous pick's index.
    virtual std::string getMatchedPair(const std::string& section, const std::string& key);
    // A text of the section, or "" when neither the key nor "default" gives one.
    virtual std::string get(const std::string& section, const std::string& key);
    // The text of the key inside one record: its own value, else one of its alternatives.
    virtual std::string getIndividual(const core::DynMap& record, const std::string& key, bool matched = false);

    static void reset();  // forgets the table (for tests)

private:
    const core::DynMap* findSection(const std::string& section) const;
    std::string lookupIn(const core::DynMap& record, const std::string& key, bool matched);
};

}  // namespace definitions
