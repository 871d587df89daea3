// The news ticker: the box across the screen, lines started one after the other without a
// gap, at most three at once, the queue replaced by a new sentence, and a pause of new lines
// while a prompt takes the input.

#include "ObjectsWorld.h"

#include "core/PlainRandom.h"
#include "objects/TextMarquee.h"
#include "qor/Config.h"

using objects::TextMarquee;

namespace {

// The ticker keeps two lists: sentences, the queued pieces of text, and lines, the entities moving
// across the box. A tick moves the lines left by 0.85, can start a queued piece as a new line
// while fewer than three are up, and drops a line that has left the screen.
class Marquee : public objects_test::ObjectsWorld {
protected:
    void SetUp() override {
        ObjectsWorld::SetUp();
        settle();
    }
    static std::string words(int characters) {
        std::string s;
        while (static_cast<int>(s.size()) < characters) s += "news ";
        return s.substr(0, static_cast<std::size_t>(characters));
    }
};

}  // namespace

TEST_F(Marquee, TheBoxSpansTheGameWindow) {
    const auto m = TextMarquee::create();
    EXPECT_EQ(m->getWidth() * m->scaleX, 960);
    EXPECT_EQ(m->right, 960);
    EXPECT_EQ(m->position->y, 500);
    qor::Config::capturingVideo = true;
    EXPECT_EQ(TextMarquee::create()->position->y, 2000);
    // The flag is static and outlives the test, so it is set back for the tests that follow.
    qor::Config::capturingVideo = false;
}

TEST_F(Marquee, ALongSentenceRunsAsLinesEachFollowingTheLast) {
    const auto m = TextMarquee::create();
    m->addSentence(words(200));
    ASSERT_GE(m->sentences.size(), 3u);
    for (const auto& line : m->sentences) EXPECT_LE(line.size(), 80u);
    tick();
    ASSERT_EQ(m->lines.size(), 1u);
    // A line starts 8 units beyond the right edge, at 968, and already moves in the tick that made
    // it.
    EXPECT_DOUBLE_EQ(m->lines[0]->position->x, 960 + 8 - 0.85);
    EXPECT_EQ(m->lines[0]->viewportX2, 960);
    tick(2);
    ASSERT_EQ(m->lines.size(), 3u);
    for (std::size_t i = 1; i < 3; ++i)
        EXPECT_DOUBLE_EQ(m->lines[i]->position->x, m->lines[i - 1]->position->x + m->lines[i - 1]->getWidth());
    tick(5);
    EXPECT_EQ(m->lines.size(), 3u) << "never more than three";
}

TEST_F(Marquee, ANewSentenceReplacesTheQueue) {
    const auto m = TextMarquee::create();
    m->addSentence(words(200));
    tick();
    m->addSentence("Short news");
    EXPECT_EQ(m->sentences, std::vector<std::string>{"Short news"});
}

TEST_F(Marquee, AnEmptyPoolLeavesItEmptyAndAPoolRefillsIt) {
    const auto m = TextMarquee::create();
    tick(3);
    EXPECT_TRUE(m->lines.empty());
    m->sentencePool = {"First", "Second"};
    // A draw of 1.0 must still pick a valid entry, the last of the two.
    core::PlainRandom::script({1.0});
    tick();
    ASSERT_EQ(m->lines.size(), 1u);
    EXPECT_EQ(textOf(*m->lines[0]), "Second");
}

TEST_F(Marquee, NoNewLineWhileAPromptTakesTheInputButTheLinesMoveOn) {
    const auto m = TextMarquee::create();
    m->addSentence(words(200));
    tick();
    scene->guiLayerPush();
    const double x = m->lines[0]->position->x;
    tick(3);
    EXPECT_EQ(m->lines.size(), 1u);
    EXPECT_DOUBLE_EQ(m->lines[0]->position->x, x - 3 * 0.85);
}

TEST_F(Marquee, ALineLeavesOnceItsRightEndPassesTheLeftEdge) {
    const auto m = TextMarquee::create();
    m->addSentence("Short");
    tick();
    const auto line = m->lines[0];
    // The right end has 968 plus the line's width to travel at 0.85 a tick. The cast rounds down
    // and one tick is already spent, so ticks - 1 more leave it short of the edge and two more
    // take it past.
    const int ticks = static_cast<int>((968 + line->getWidth()) / 0.85);
    tick(ticks - 1);
    EXPECT_FALSE(line->_removed);
    tick(2);
    EXPECT_TRUE(line->_removed);
    EXPECT_TRUE(m->lines.empty());
}
