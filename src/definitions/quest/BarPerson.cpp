#include "definitions/quest/BarPerson.h"

#include "qor/tools/Random.h"

namespace definitions::quest {

std::shared_ptr<BarPerson> BarPerson::create() {
    auto person = std::make_shared<BarPerson>();
    person->construct();
    return person;
}

void BarPerson::construct() { sortNumber = qor::tools::Random::randInt(0, SORT_RANGE); }

std::shared_ptr<BarPerson> BarPerson::copy() const {
    auto twin = create();
    twin->names = names;
    twin->name = name;
    twin->occupation = occupation;
    twin->chance = chance;
    twin->cost = cost;
    twin->information = information;
    twin->frameNumber = frameNumber;
    twin->planetNumber = planetNumber;
    twin->sortNumber = sortNumber;
    return twin;
}

// The names list and the mission links are not saved: a patron read back has none.
CORE_REGISTER(BarPerson) {
    CORE_SAVE(BarPerson, name, occupation, chance, cost, information, frameNumber, planetNumber);
    CORE_ADD_FIELDS(BarPerson, sortNumber)
}

}  // namespace definitions::quest
