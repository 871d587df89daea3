// The progress bar: the front clipped at the fraction shown, its labels, fading and its
// place in the world.

#include "GuiWorld.h"

#include "screens/Bar.h"
#include "qor/flash/display/View.h"
#include "scenes/GameScene.h"
#include "support/TextBounds.h"

using screens::Bar;

namespace {

class Bars : public gui_test::GuiWorld {
protected:
    void SetUp() override {
        GuiWorld::SetUp();
        enter(scenes::GameScene::create());
    }
};

}  // namespace

TEST_F(Bars, TheFrontIsClippedAtTheProgressLimitedToTheRange) {
    auto bar = Bar::create();
    bar->position->x = 200;
    bar->position->y = 100;
    const double w = bar->front->getWidth();
    ASSERT_GT(w, 0);
    tick();
    EXPECT_EQ(bar->progress, 1) << "a new bar is full";
    EXPECT_EQ(bar->front->viewportX1, static_cast<int>(200 - w / 2));
    EXPECT_EQ(bar->front->viewportX2, static_cast<int>(200 + w / 2));

    struct Case {
        double fraction, shown;
    };
    for (const Case c : {Case{-0.5, 0}, Case{3, 1}, Case{0.25, 0.25}}) {
        bar->setProgress(c.fraction);
        tick();
        EXPECT_EQ(bar->progress, c.shown) << c.fraction;
        EXPECT_EQ(bar->front->viewportX2, static_cast<int>(200 - w / 2 + w * c.shown)) << c.fraction;
    }

    // Anchored by its left edge, the front is measured from there.
    bar->front->setHandleX(-1);
    bar->setProgress(1);
    tick();
    EXPECT_EQ(bar->front->viewportX1, static_cast<int>(200 - w / 2) + static_cast<int>(w / 2));
}

TEST_F(Bars, AnEmptyBackingNameDrawsOnlyTheFront) {
    EXPECT_TRUE(Bar::create()->getImage());
    auto bare = Bar::create("", "bighealth-front.png", "gui4");
    EXPECT_FALSE(bare->getImage());
    EXPECT_TRUE(bare->front->getImage());
}

TEST_F(Bars, LabelsAreMadeOnceAndFadeWithTheBar) {
    auto bar = Bar::create();
    bar->setTag("Cargo Space");
    const auto tag = bar->tag;
    const double x = tag->childOffsetX, y = tag->childOffsetY;
    bar->setTag("Hull", 14);
    EXPECT_EQ(bar->tag, tag) << "re-texted, not made again";
    EXPECT_EQ(textOf(*tag), "Hull");
    EXPECT_EQ(tag->childOffsetX, x);
    EXPECT_EQ(tag->childOffsetY, y);
    bar->setInnerTag("0/100");
    bar->setInnerTag("5/100");
    EXPECT_EQ(textOf(*bar->innerTag), "5/100");
    EXPECT_EQ(textOf(*bar->innerTagOnFront), "5/100");
    EXPECT_EQ(bar->children->size(), 4u) << "front, tag, inner tag and its copy over the front";

    bar->setAlpha(0.5);
    tick();
    for (const auto& e : {bar->front, bar->tag, bar->innerTag, bar->innerTagOnFront}) EXPECT_EQ(e->alpha, 0.5);
}

TEST_F(Bars, ABarInTheWorldKeepsItsClipWithTheCamera) {
    auto bar = Bar::create();
    bar->setIsScreenCoordinates(false);
    bar->position->x = 500;
    const double w = bar->front->getWidth();
    scene->view->camera->x = 300;
    bar->setProgress(0.5);
    tick();
    EXPECT_EQ(bar->front->viewportX1, static_cast<int>(200 - w / 2));
    EXPECT_EQ(bar->front->viewportX2, static_cast<int>(200 - w / 2 + w * 0.5));
}

// A full cargo hold ("30/30") lights the whole front under the inner tag: the text is dark
// over the light front and white over the dark trough, wherever the front ends.
TEST_F(Bars, TheInnerTagReadsOverTheFrontAndBeyondIt) {
    auto bar = Bar::create("hslider-big-backing.png", "hslider-big-front.png", "gui5");
    bar->position->x = 400;
    bar->position->y = 200;
    bar->setInnerTag("30/30");
    for (const double progress : {1.0, 0.5, 0.0}) {
        SCOPED_TRACE(progress);
        bar->setProgress(progress);
        tick();
        const double lit = bar->front->viewportX2;
        const auto texts = support::textsUnder(support::laidOutTexts(*scene), *bar);
        ASSERT_FALSE(texts.empty());
        double shown = 0;
        for (const auto& t : texts) {
            const bool onFront = t.owner == bar->innerTagOnFront;
            ASSERT_TRUE(onFront || t.owner == bar->innerTag) << t;
            if (onFront) EXPECT_LE(t.box.right, lit) << t;
            else EXPECT_GE(t.box.left, lit) << t;
            shown += t.box.right - t.box.left;
        }
        // Between them the two copies show the whole text once.
        EXPECT_NEAR(shown, bar->innerTag->getWidth(), 1.5);
    }
    // Every channel of the copy over the front is dark, of the other one light.
    const auto channels = [](const qor::game::Entity& e) {
        const auto c = static_cast<std::uint32_t>(std::stoll(e.vars->get("oldColor").toString()));
        return std::vector<std::uint32_t>{(c >> 16) & 0xFF, (c >> 8) & 0xFF, c & 0xFF};
    };
    for (const auto v : channels(*bar->innerTagOnFront)) EXPECT_LT(v, 0x40u);
    for (const auto v : channels(*bar->innerTag)) EXPECT_GT(v, 0xC0u);
}
