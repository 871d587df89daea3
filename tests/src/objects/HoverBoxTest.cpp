// Hints and tool tips: one box per entity (and text), the tool tip's 80-tick delay, its
// precedence over hints, the line offsets of a text block, the screen's edges, and the
// killing of every box when a prompt or panel opens.

#include "ObjectsWorld.h"

#include "objects/Hint.h"
#include "objects/ToolTip.h"
#include "qor/font/BitmapFont.h"
#include "support/TextBounds.h"

using objects::Hint;

constexpr double RIM = 9;  // the backing's frame, which a line keeps clear of
using objects::ToolTip;

namespace {

class HoverBoxes : public objects_test::ObjectsWorld {
protected:
    void SetUp() override {
        ObjectsWorld::SetUp();
        settle();
        control = qor::game::Entity::create();
        control->setImage(qor::resource::Resources::getImage("hintbacking.png"));
        control->position->x = 300;
        control->position->y = 300;
        control->setIsScreenCoordinates(true);
    }
    // Requests the tool tip every tick for n ticks.
    void requestTip(int n, const std::string& text = "Fire the guns") {
        for (int i = 0; i < n; ++i) {
            ToolTip::createOver(control, text);
            tick();
        }
    }
    std::shared_ptr<qor::game::Entity> control;
};

}  // namespace

TEST_F(HoverBoxes, AHintIsMadeOncePerEntityAndKeepsItsText) {
    const auto hint = Hint::createOver(control, "You are here!");
    ASSERT_TRUE(hint);
    EXPECT_EQ(hint->position->x, 300 + 80.0 / 3);
    EXPECT_EQ(hint->getImage(), qor::resource::Resources::getImage("hintbacking.png"));
    EXPECT_TRUE(hint->lineEntities.front()->getIsScreenCoordinates());
    control->position->x = 500;
    EXPECT_FALSE(Hint::createOver(control, "Another text"));
    EXPECT_EQ(Hint::allHints.size(), 1u);
    EXPECT_EQ(hint->position->x, 500 + 80.0 / 3) << "refreshed and moved";
    EXPECT_EQ(textOf(*hint->lineEntities.front()), "You are here!");
}

TEST_F(HoverBoxes, ATextBlockStandsAboveTheAnchor) {
    const auto hint = Hint::createOver(control, "one two three four five six seven eight nine ten eleven twelve");
    ASSERT_EQ(hint->lineEntities.size(), 3u);
    // Offsets are scaled with the stretched backing: in pixels the lines stand 20 apart.
    std::vector<double> offsets;
    for (const auto& line : hint->lineEntities) offsets.push_back(line->childOffsetY * hint->scaleY);
    ASSERT_EQ(offsets.size(), 3u);
    EXPECT_DOUBLE_EQ(offsets[0], -64);
    EXPECT_DOUBLE_EQ(offsets[1], -44);
    EXPECT_DOUBLE_EQ(offsets[2], -24);
    EXPECT_DOUBLE_EQ(hint->lineEntities.front()->childOffsetX * hint->scaleX, Hint::TEXT_MARGIN);
}

TEST_F(HoverBoxes, AToolTipShowsAfterEightyTicksOfRequests) {
    requestTip(79);
    ASSERT_EQ(ToolTip::allToolTips.size(), 1u);
    const auto tip = ToolTip::allToolTips.front();
    EXPECT_EQ(tip->alpha, 0);
    requestTip(1);
    EXPECT_DOUBLE_EQ(tip->alpha, 0.95);
    EXPECT_DOUBLE_EQ(tip->lineEntities.front()->alpha, 0.95);
    tick(19);
    EXPECT_EQ(tip->alpha, 0) << "faded 19 ticks after the last request";
    tick(180);
    EXPECT_FALSE(tip->_removed);
    tick();
    EXPECT_TRUE(tip->_removed);
    EXPECT_TRUE(ToolTip::allToolTips.empty());
}

TEST_F(HoverBoxes, AToolTipLeftAfterSeventyNineTicksNeverShows) {
    requestTip(79);
    const auto tip = ToolTip::allToolTips.front();
    double most = 0;
    for (int i = 0; i < 30; ++i) {
        tick();
        most = std::max(most, tip->alpha);
    }
    EXPECT_EQ(most, 0);
}

TEST_F(HoverBoxes, AToolTipIsKeptPerTextAndTakesPrecedenceOverHints) {
    const auto hint = Hint::createOver(control, "You are here!");
    requestTip(1);
    requestTip(1, "Another");
    EXPECT_EQ(ToolTip::allToolTips.size(), 2u);
    EXPECT_TRUE(hint->kill) << "a tool tip over a hint kills it";
    const auto other = qor::game::Entity::create();
    other->position->x = 300;
    other->position->y = 300;
    EXPECT_FALSE(Hint::createOver(control, "You are here!"));
    ToolTip::createOver(other, "Its own");
    EXPECT_FALSE(Hint::createOver(other, "Hint")) << "no hint where a tool tip is";
}

TEST_F(HoverBoxes, AToolTipKeepsInsideTheScreen) {
    control->position->x = 940;
    control->position->y = 10;
    requestTip(1);
    const auto tip = ToolTip::allToolTips.front();
    EXPECT_EQ(tip->position->x, 960 - tip->getWidth() * tip->scaleX);
    // The tip hangs above its point; over a control near the top, whose tip's top would leave
    // the window long before the point does, it hangs below the control instead.
    const double h = tip->getHeight() * tip->scaleY;
    const double below = control->getHeight() / 3;
    EXPECT_DOUBLE_EQ(tip->position->y - h, 10 + below) << "its top a third of the control below its centre";
    for (const double y : {-2 * h, 10.0, h / 2, h, h + 20, 300.0, 590.0}) {
        control->position->y = y;
        requestTip(1);
        EXPECT_GE(tip->position->y - h, 0) << "control at " << y;
        EXPECT_LE(tip->position->y, 600) << "control at " << y;
    }
}

// Both kinds of box stretch their backing around a text wider and taller than it: every line,
// as the game's fonts draw it, stands inside the backing clear of its rim.
TEST_F(HoverBoxes, TheBackingHoldsEveryLineOfItsTextClearOfItsRim) {
    const std::vector<std::string> fonts = {"rexlia,8,0,-40,3", "Pixelation,1,0,0,-25"};
    qor::font::BitmapFont::init(&fonts);
    const std::string text = "Navigation Level 5 required to travel here";
    requestTip(100, text);
    const auto other = qor::game::Entity::create();
    other->setImage(qor::resource::Resources::getImage("hintbacking.png"));
    other->setIsScreenCoordinates(true);
    other->position->x = 300;
    other->position->y = 500;
    const std::vector<std::pair<const char*, std::shared_ptr<qor::game::Entity>>> boxes{
        {"tool tip", ToolTip::allToolTips.front()}, {"hint", Hint::createOver(other, text)}};
    tick();
    const auto texts = support::laidOutTexts(*scene);
    for (const auto& [kind, box] : boxes) {
        ASSERT_TRUE(box) << kind;
        const auto backing = support::boundsOf(*box, *scene);
        const auto lines = support::textsUnder(texts, *box);
        ASSERT_EQ(lines.size(), 2u) << kind;
        for (const auto& line : lines) {
            EXPECT_TRUE(backing.contains(line.box, -RIM)) << kind << ": " << line << " in " << backing;
        }
    }
}

TEST_F(HoverBoxes, AnOpenPromptKillsEveryBoxUntilItHasGone) {
    const auto hint = Hint::createOver(control, "You are here!");
    requestTip(1);
    const auto tip = ToolTip::allToolTips.front();
    scene->guiLayerPush();
    tick();
    EXPECT_TRUE(hint->kill);
    EXPECT_TRUE(tip->kill);
    scene->guiLayerPop();
    tick(10);
    requestTip(150);
    EXPECT_EQ(ToolTip::allToolTips.size(), 1u) << "the killed tip blocks its place";
    EXPECT_EQ(tip->alpha, 0) << "and takes no refresh";
    tick(60);
    EXPECT_TRUE(tip->_removed);
    EXPECT_TRUE(hint->_removed);
    requestTip(1);
    EXPECT_EQ(ToolTip::allToolTips.size(), 1u);
    EXPECT_NE(ToolTip::allToolTips.front(), tip) << "a new one once it has gone";
}
