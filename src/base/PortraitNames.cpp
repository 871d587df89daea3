#include "base/PortraitNames.h"

#include <array>
#include <cstdio>
#include <string_view>
#include <utility>

#include "qor/tools/Random.h"

namespace base {

namespace {

// The faces of the captains' portrait kinds and of the story's speakers.
constexpr std::array<std::pair<std::string_view, int>, 8> FACES = {{
    {"alien", 1},
    {"bounty_hunter", 2},
    {"fringer", 3},
    {"noble", 4},
    {"old_man", 8},
    {"priest", 9},
    {"soldier", 10},
    {"young_man", 11},
}};

// The common faces an unknown speaker wears.
constexpr std::array<int, 5> COMMON_FACES = {7, 5, 6, 17, 25};

std::string portraitName(int number) {
    char text[16];
    std::snprintf(text, sizeof text, "portrait%04d", number);
    return text;
}

}  // namespace

std::string PortraitNames::getPortrait(const std::string& name) {
    for (const auto& [speaker, face] : FACES)
        if (speaker == name) return portraitName(face);
    const int pick = qor::tools::Random::randInt(0, static_cast<int>(COMMON_FACES.size()) - 1);
    return portraitName(COMMON_FACES[static_cast<std::size_t>(pick)]);
}

CORE_REGISTER(PortraitNames) {}

}  // namespace base
