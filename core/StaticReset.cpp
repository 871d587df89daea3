#include "core/StaticReset.h"

#include <array>
#include <vector>

namespace core {

namespace {

using Table = std::array<std::vector<StaticReset::Action>, StaticReset::kPhases>;

// Reached through a function so that registrations made by static initialisers of other
// files, which may run before this file's, find it built.
Table& resetTable() {
    static Table resets;
    return resets;
}

}  // namespace

static_assert(static_cast<std::size_t>(StaticReset::Phase::Random) + 1 == StaticReset::kPhases,
              "kPhases counts every phase");

bool StaticReset::add(Phase phase, Action action) {
    resetTable()[static_cast<std::size_t>(phase)].push_back(action);
    return true;
}

void StaticReset::runAll() {
    for (const auto& phase : resetTable())
        for (Action reset : phase) reset();
}

}  // namespace core
