#pragma once
// The table of bar patrons read from "bar.dat": each record is one kind of patron with the
// names such a patron may bear and the occupations patrons of that kind carry; every
// occupation makes one template, all of equal weight. A random patron is a fresh copy of a
// template with one of its names.

#include <memory>
#include <string>
#include <vector>

#include "core/Dynamic.h"
#include "core/Object.h"

namespace definitions::quest {
class BarPerson;
}

namespace base {

class BarPeople : public core::Object {
public:
    CORE_CLASS(BarPeople, "base.BarPeople", core::Object)

    static constexpr int TEMPLATE_COST = 1000;

    static std::shared_ptr<BarPeople> create();
    // Loads "bar.dat".
    void construct();

    std::vector<std::shared_ptr<core::DynMap>> hashCollection;  // the records as read
    std::vector<std::shared_ptr<definitions::quest::BarPerson>> allPeople;  // the templates, in file order
    std::vector<double> stackedProbabilities;                    // one weight per template

    static std::shared_ptr<BarPeople> singleton;
    static std::shared_ptr<BarPeople> getSingleton();

    // A new patron copied from a template picked by weight, or none when there are none.
    virtual std::shared_ptr<definitions::quest::BarPerson> getRandomBarPerson();

    // "[a, b]" or "a,b": brackets dropped, split at commas, trimmed; none gives no items.
    static std::vector<std::string> parseArraySyntax(const std::string* text);

    static void reset() { singleton = nullptr; }

private:
    void addTemplates(const core::DynMap& record, int position);
};

}  // namespace base
