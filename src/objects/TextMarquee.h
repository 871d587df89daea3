#pragma once
// The news ticker of the planet screen: a box across the bottom of the game screen. What
// stands here is what the heads-up display fills: the pool of news sentences. The scrolling
// arrives with the marquee itself.

#include <memory>
#include <string>
#include <vector>

#include "qor/game/Entity.h"

namespace objects {

class TextMarquee : public qor::game::Entity {
public:
    CORE_CLASS(TextMarquee, "objects.TextMarquee", qor::game::Entity)

    static std::shared_ptr<TextMarquee> create();
    void construct();

    std::vector<std::string> sentencePool;  // the news sentences to pick from
};

}  // namespace objects
