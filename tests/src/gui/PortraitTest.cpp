// Faces drawn in layers: the backdrop each face keeps, the order the face's frames play in,
// the layers that follow the portrait's scale, handle and fading, and the opponent's panel.

#include "GuiWorld.h"

#include "definitions/character/CharacterDefinition.h"
#include "dialog/Portrait.h"
#include "gui/EnemyPortrait.h"
#include "qor/flash/display/Image.h"
#include "scenes/GameScene.h"

using dialog::Portrait;

namespace {

// Builds portraits and opponent panels inside an entered GameScene and reads their layers straight
// from the entities. Tests either step the whole world with tick or, where the exact count
// matters, call update on one portrait. Pictures are compared as objects, so a layer must show the
// very image expected, not one that looks the same.
class Portraits : public gui_test::GuiWorld {
protected:
    void SetUp() override {
        GuiWorld::SetUp();
        enter(scenes::GameScene::create());
    }
};

}  // namespace

TEST_F(Portraits, LayersStackWithoutAFrameWhenNoneIsNamed) {
    auto p = Portrait::create("gui5", "portrait0003.png", "");
    EXPECT_FALSE(p->frame);
    ASSERT_TRUE(p->background && p->portrait && p->foreground && p->scanlines);
    EXPECT_EQ(p->children->size(), 4u);
    EXPECT_FALSE(p->scanlines->getImage()) << "no scan line until the first step";
    EXPECT_EQ(p->foreground->scaleX, 2);
    EXPECT_EQ(p->portrait->childOffsetY, 1) << "the face sits one unit lower";
    tick();
    EXPECT_TRUE(p->scanlines->getImage());
    EXPECT_EQ(p->portrait->getImage(), qor::resource::Resources::getImage("portrait0003.png"))
        << "a face of one picture always shows it";

    auto framed = Portrait::create("gui7", "portrait0003.png", "portrait-frame.png");
    ASSERT_TRUE(framed->frame);
    EXPECT_EQ(framed->layer.lock()->entities.front(), framed->frame) << "the frame is uppermost";
}

TEST_F(Portraits, AFaceKeepsItsBackdropForTheRun) {
    auto first = Portrait::create("gui5", "portrait0003.png", "");
    for (int i = 0; i < 8; ++i) {
        auto again = Portrait::create("gui5", "portrait0003.png", "");
        EXPECT_EQ(again->backgroundFrames->front(), first->backgroundFrames->front()) << i;
    }
    Portrait::create("gui5", "portrait0004.png", "");
    // The nine portraits of portrait0003.png share one entry and portrait0004.png adds the second,
    // so the count needs the static table to be empty when the test begins.
    EXPECT_EQ(Portrait::alreadySetFrames.size(), 2u) << "each face draws its own";
    ASSERT_TRUE(first->backgroundFrames);
    EXPECT_EQ(first->backgroundFrames->size(), 4u);
}

TEST_F(Portraits, FacesPlayUpTheEvenFramesThenDownTheOdd) {
    struct Case {
        int frames;
        std::vector<int> order;
    };
    // The odd frames come back from the highest: six frames turn from 4 to 5, three frames from 2
    // to 1.
    for (const auto& c : {Case{2, {0, 1}}, Case{3, {0, 2, 1}}, Case{4, {0, 2, 3, 1}}, Case{6, {0, 2, 4, 5, 3, 1}}}) {
        auto p = Portrait::create("gui5", "portrait0003.png", "");
        p->portraitFrames = std::make_shared<Portrait::Frames>();
        for (int i = 0; i < c.frames; ++i) p->portraitFrames->push_back(qor::flash::display::Image::create(2, 2));
        for (std::size_t step = 0; step < c.order.size(); ++step) {
            // Set one short of a multiple of 15, so the single update below reaches the step's
            // first tick: step 2 starts at 29 and is checked at 30.
            p->randTicks = static_cast<int>(15 * step) - 1;
            p->update();
            EXPECT_EQ(p->portrait->getImage(), (*p->portraitFrames)[static_cast<std::size_t>(c.order[step])])
                << c.frames << " frames, step " << step;
        }
    }
}

TEST_F(Portraits, ScaleHandleAndFadeReachEveryLayer) {
    auto p = Portrait::create("gui5", "portrait0003.png", "portrait-frame.png");
    p->setScale(0.25, 0.25);
    p->setHandle(-1, 1);
    // Scale and handle are read before any tick, so the setters themselves must pass them down;
    // alpha below is given a tick to arrive.
    p->walkHierachy([](const auto& e) {
        EXPECT_EQ(e->scaleX, 0.25);
        EXPECT_EQ(e->handleX, -1);
        EXPECT_EQ(e->handleY, 1);
    });
    p->setAlpha(0.5);
    tick();
    for (const auto& layer : *p->children) EXPECT_EQ(layer->alpha, 0.5);
}

TEST_F(Portraits, TheOpponentsPanelSitsInTheTopRightCorner) {
    auto captain = definitions::character::CharacterDefinition::create();
    captain->portraitName = "portrait0005";
    auto p = gui::EnemyPortrait::create(captain);
    ASSERT_TRUE(p->frame);
    EXPECT_EQ(p->frame->getWidth(), 200);
    // Positions are centres: 960 - 200 / 2 = 860 puts the right edge on the screen's, and 75 is
    // half a height of 150.
    EXPECT_EQ(p->position->x, 860);
    EXPECT_EQ(p->position->y, 75);
}

TEST_F(Portraits, MissingPicturesLeaveLayersEmptyInsteadOfFailing) {
    // The sheets are swapped before the panel is made, so its lookups for frame, backdrop and face
    // find nothing.
    qor::resource::SpriteSheetCollection::createWith({"icons"});
    auto p = gui::EnemyPortrait::create(nullptr);
    EXPECT_FALSE(p->frame);
    EXPECT_EQ(p->position->x, 960 - 100) << "placed as a 200 x 150 panel";
    EXPECT_EQ(p->position->y, 75);
    // Twenty ticks cross a 15-tick frame change whatever count the face starts from, so stepping
    // on without pictures is tried too.
    tick(20);
    EXPECT_FALSE(p->background->getImage());
    EXPECT_FALSE(p->scanlines->getImage());
    EXPECT_FALSE(p->portrait->getImage());
}
