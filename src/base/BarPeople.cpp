/*
 * Expands the records of "bar.dat" into a flat list of patron templates and draws random patrons
 * from it. The shared table is built on the first getSingleton call and kept until reset.
 * allPeople and stackedProbabilities must grow in step, because the index drawn from the weights
 * is used directly on the templates.
 */
#include "base/BarPeople.h"

#include "core/StaticReset.h"
#include "definitions/DefinitionFile.h"
#include "definitions/quest/BarPerson.h"
#include "qor/tools/ConfigFile.h"
#include "qor/tools/Random.h"

namespace base {

using definitions::quest::BarPerson;

using definitions::DefinitionFile;

std::shared_ptr<BarPeople> BarPeople::singleton;
CORE_RESET(BarPeople::reset);

std::shared_ptr<BarPeople> BarPeople::create() {
    auto table = std::make_shared<BarPeople>();
    table->construct();
    return table;
}

std::shared_ptr<BarPeople> BarPeople::getSingleton() {
    if (!singleton) singleton = create();
    return singleton;
}

void BarPeople::construct() {
    allPeople.clear();
    stackedProbabilities.clear();
    hashCollection.clear();
    // An unreadable file leaves the table empty, and getRandomBarPerson then returns null.
    if (auto file = DefinitionFile::read("bar.dat")) hashCollection = file->getHash();
    for (std::size_t i = 0; i < hashCollection.size(); ++i) addTemplates(*hashCollection[i], static_cast<int>(i));
}

// The names are parsed once and shared by the record's templates. A record at position 2 with
// occupations "[cook, guard]" gives two templates, both with frameNumber 2; one without
// occupations gives none.
void BarPeople::addTemplates(const core::DynMap& record, int position) {
    // "cost", "information" and "chance" may be written in the file, but every template
    // costs the same and weighs the same.
    auto names = std::make_shared<const std::vector<std::string>>(parseArraySyntax(DefinitionFile::find(record, "names")));
    for (const auto& occupation : parseArraySyntax(DefinitionFile::find(record, "occupations"))) {
        auto person = BarPerson::create();
        person->names = names;
        person->occupation = occupation;
        person->cost = TEMPLATE_COST;
        person->information = 1;
        person->chance = 1;
        person->frameNumber = position;
        allPeople.push_back(person);
        stackedProbabilities.push_back(person->chance);
    }
}

std::shared_ptr<BarPerson> BarPeople::getRandomBarPerson() {
    if (allPeople.empty()) return nullptr;
    const int index = qor::tools::Random::pickStackedProbabilities(stackedProbabilities);
    // The name is set on the copy, which must carry the template's names pointer, as it is
    // dereferenced at once.
    auto patron = allPeople[static_cast<std::size_t>(index)]->copy();
    const auto& names = *patron->names;
    // An empty list has to be caught before the draw, whose upper bound would otherwise be -1.
    patron->name = names.empty() ? "" : names[static_cast<std::size_t>(qor::tools::Random::randInt(0, static_cast<int>(names.size()) - 1))];
    return patron;
}

std::vector<std::string> BarPeople::parseArraySyntax(const std::string* text) {
    return DefinitionFile::parseArraySyntax(text);
}

CORE_REGISTER(BarPeople) { CORE_ADD_FIELDS(BarPeople, hashCollection, allPeople, stackedProbabilities) }

}  // namespace base
