#pragma once
// The news ticker of the planet screen: a box across the width of the game screen in which
// lines of news scroll from right to left. The heads-up display makes it at a port and
// fills its pool of sentences; from then on it runs by itself, picking a random sentence
// whenever it has run dry. At most three lines are on it at once, each following the last
// without a gap. It hides (and keeps scrolling) while a panel of the port is open, and
// starts no new line while a prompt or panel takes the input.

#include <memory>
#include <string>
#include <vector>

#include "qor/game/Entity.h"

namespace objects {

class TextMarquee : public qor::game::Entity {
public:
    CORE_CLASS(TextMarquee, "objects.TextMarquee", qor::game::Entity)

    static constexpr int MAX_LINES = 3;
    static constexpr int LINE_CHARS = 80;
    static constexpr double SPEED = 0.85;     // units per tick
    static constexpr int COLOUR = 0xBE6A86;   // the text takes the line's opacity
    static constexpr double START_GAP = 8;    // beyond the right edge, for the first line

    static std::shared_ptr<TextMarquee> create();
    void construct();

    std::vector<std::string> sentences;  // the queue: lines of the current sentence not yet shown
    std::vector<std::shared_ptr<qor::game::Entity>> lines;  // on the marquee, oldest first
    double left = 0;                     // the scrolling area, screen x
    double right = 0;
    std::vector<std::string> sentencePool;  // the news sentences to pick from

    // Makes this sentence the queue, dropping lines of an earlier one not yet shown.
    virtual void addSentence(const std::string& sentence);

    void _update() override;

private:
    void followPanels();
    void startLine();
    void scroll();
};

}  // namespace objects
