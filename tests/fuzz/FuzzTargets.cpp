#include "FuzzTargets.h"

namespace fuzz {

// A function-local table: the targets register from static initialisers in other sources,
// which may run before any static of this one.
std::map<std::string, FuzzTargets::Entry>& FuzzTargets::table() {
    static std::map<std::string, Entry> targets;
    return targets;
}

bool FuzzTargets::add(const std::string& name, Entry entry) { return table().emplace(name, entry).second; }

const std::map<std::string, FuzzTargets::Entry>& FuzzTargets::all() { return table(); }

}  // namespace fuzz
