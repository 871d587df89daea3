#pragma once
// The news lines that thank the game's contributors: the heads-up display's marquee now
// and then carries one sentence with a contributor's handle in it.

#include <string>

#include "core/Object.h"

namespace base {

class Contributors : public core::Object {
public:
    CORE_CLASS(Contributors, "base.Contributors", core::Object)

    static constexpr int CONTRIBUTOR_COUNT = 14;
    static constexpr int SENTENCE_COUNT = 6;

    static std::string getRandomContributor();
    // One news sentence with "[x]" replaced by a contributor; the sentence is drawn first.
    static std::string getRandomContributorSentence();
};

}  // namespace base
