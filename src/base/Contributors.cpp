/*
 * Builds a news line by drawing a sentence template and a contributor at random and putting the
 * name in place of the marker. Both draws go through pick over fixed tables, so nothing is loaded
 * and no state is kept between calls.
 */
#include "base/Contributors.h"

#include <array>
#include <string_view>

#include "qor/tools/Random.h"

namespace base {

namespace {

// The size comes from the header's constant: with fewer entries the rest would be empty names that
// can still be drawn, with more it does not compile.
constexpr std::array<std::string_view, Contributors::CONTRIBUTOR_COUNT> CONTRIBUTORS{
    "Quillfeather", "nullvector", "Dr. Parsec",  "moth_lantern", "Brassknot", "kelpie",   "Ostrander",
    "pixelwright",  "Vane Ashby", "lowtide",     "Copperjay",    "sable_moon", "Tinker Rue", "Halcyon9"};

// The marker "[x]" stands for the contributor.
constexpr std::array<std::string_view, Contributors::SENTENCE_COUNT> SENTENCES{
    "Trader [x] accepted as honourary member of Nassad Clan for providing services valuable to the Family.",
    "Anonymous trader praised by Storehouse Staff after recent mechano-insect outbreak.The so-called bug-checker is "
    "known only as [x].",
    "Tricorp issues generous reward for a trader known only as [x] for advice in assisting recent Corporate business.",
    "Rustbacker Union on Eridan praises [x] for assisting in essential maintenance of Charity City power plants.",
    "Street party on Sigma Khan held in favour of trader [x]'s recent contribution to local programming charity... 8 "
    "dead, 27 wounded... reports are calling it a 'good party.'",
    "Local Tender crews thank trader [x] for resolving the recent hostile software infection of Galali system's "
    "Beacon Network"};

constexpr std::string_view MARKER = "[x]";

// N must be above zero, since the last index, N - 1, is the upper bound of the draw.
template <std::size_t N> std::string_view pick(const std::array<std::string_view, N>& list) {
    return list[static_cast<std::size_t>(qor::tools::Random::randInt(0, static_cast<int>(N) - 1))];
}

}  // namespace

std::string Contributors::getRandomContributor() { return std::string(pick(CONTRIBUTORS)); }

std::string Contributors::getRandomContributorSentence() {
    std::string sentence(pick(SENTENCES));
    const std::string name = getRandomContributor();
    // The search resumes behind the inserted name, so a name containing the marker could not loop
    // forever. In "Trader [x] accepted" the marker is at 7; with "kelpie" the next search starts
    // at 13.
    for (auto at = sentence.find(MARKER); at != std::string::npos; at = sentence.find(MARKER, at + name.size()))
        sentence.replace(at, MARKER.size(), name);
    return sentence;
}

CORE_REGISTER(Contributors) {}

}  // namespace base
