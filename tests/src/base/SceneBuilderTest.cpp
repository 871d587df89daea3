// Backdrops built from their records: the background, numbered props with gaps, mirroring,
// scale and opacity, and which props run through their numbered frames.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "base/SceneBuilder.h"
#include "objects/Actor.h"
#include "qor/Config.h"
#include "qor/Machine.h"
#include "qor/game/EntityAnimator.h"
#include "qor/game/EntityLayer.h"
#include "qor/resource/SpriteSheetCollection.h"
#include "scenes/DockedScene.h"
#include "support/DataFolder.h"

using base::SceneBuilder;

namespace {

// Stores every value as text, so numbers such as "10,20" or "1.5" reach the builder unparsed. A
// key given with "" is still set, which the flag-like keys in these tests depend on.
core::DynMap record(std::initializer_list<std::pair<const char*, const char*>> entries) {
    core::DynMap map;
    for (const auto& [k, v] : entries) map.set(k, std::string(v));
    return map;
}

// A sheet of frames of the given widths (each 10 high).
class Backdrops : public ::testing::Test {
protected:
    support::DataFolder data;
    // Created with the fixture object, and so ready before SetUp runs. Each test gets its own
    // fixture and therefore its own scene.
    std::shared_ptr<scenes::DockedScene> scene = scenes::DockedScene::create();

    void SetUp() override {
        qor::Config::doubleRes = false;  // frame sizes as the table writes them
        // The current scene is global state shared by the tests, so TearDown clears it again.
        qor::Machine::currentlyUpdatingScene = scene;
        // Pairs of frame name and width. A name with two digits is the picture a record asks for,
        // and the four-digit names are its numbered frames: beacon00.png goes with beacon0000.png
        // and beacon0001.png. The widths of the wide, edge and huge sets lie around 400 to test
        // the size limits.
        const std::vector<std::pair<std::string, int>> frames = {
            {"sky.png", 800},         {"crate.png", 20},       {"rock.png", 30},        {"beacon00.png", 50},
            {"beacon0000.png", 50},   {"beacon0001.png", 50},  {"lamp2a00.png", 40},    {"lampa0000.png", 40},
            {"lampa0001.png", 40},    {"wide00.png", 400},     {"wide0000.png", 400},   {"wide0001.png", 400},
            {"edge00.png", 399},      {"edge0000.png", 400},   {"edge0001.png", 400},   {"huge00.png", 60},
            {"huge0000.png", 60},     {"huge0001.png", 401},   {"alone00.png", 60}};
        std::string table = R"({"frames":{)";
        for (std::size_t i = 0; i < frames.size(); ++i) {
            const std::string w = std::to_string(frames[i].second);
            // A comma goes before every entry but the first. The inner parentheses make the text
            // start from a std::string; without them two plain character pointers would be added,
            // which does not compile. The three width fields of an entry agree, so crate.png is 20
            // wide in each of them.
            table += (i ? "," : "") + ("\"" + frames[i].first + "\":{\"frame\":{\"x\":0,\"y\":0,\"w\":" + w +
                                       ",\"h\":10},\"sourceSize\":{\"w\":" + w +
                                       ",\"h\":10},\"spriteSourceSize\":{\"x\":0,\"y\":0,\"w\":" + w + ",\"h\":10}}");
        }
        // The two braces close the "frames" object and the outer one. The file has to be written
        // before the collection is created from the sheet of the same name.
        data.write("testsheet.json", table + "}}");
        qor::resource::SpriteSheetCollection::createWith({"testsheet"});
    }
    void TearDown() override { qor::Machine::currentlyUpdatingScene = nullptr; }

    // An entity counts as running through frames when it has an animator; a still has a null one.
    static bool animated(const std::shared_ptr<qor::game::Entity>& e) { return e->animator != nullptr; }
};

}  // namespace

// The background is the first entity in the result and is no Actor, unlike the props checked in
// the next test. The middle is 400,300.
TEST_F(Backdrops, TheBackgroundStandsInTheMiddleOfTheScreen) {
    auto built = SceneBuilder::buildScene(scene, record({{"background", "sky.png"}, {"backgroundfx", ""}}));
    ASSERT_EQ(built.size(), 1u);
    const auto& background = built[0];
    EXPECT_FALSE(std::dynamic_pointer_cast<objects::Actor>(background));
    EXPECT_TRUE(background->getImage());
    EXPECT_EQ(background->position->x, 400);
    EXPECT_EQ(background->position->y, 300);
    EXPECT_EQ(background->layer.lock()->name, "Base");
    EXPECT_TRUE(background->getIsScreenCoordinates());
    EXPECT_EQ(background->vars->get("imageName").str(), "sky.png");
    EXPECT_EQ(background->scaleX, -1) << "an empty value mirrors too";
    EXPECT_EQ(background->scaleY, 1);

    // An empty record still yields one entity, so index 0 is the background even when it has no
    // picture. Its imageName is then null rather than an empty string.
    auto bare = SceneBuilder::buildScene(scene, record({}));
    ASSERT_EQ(bare.size(), 1u);
    EXPECT_FALSE(bare[0]->getImage());
    EXPECT_TRUE(bare[0]->vars->get("imageName").isNull());
}

// The result is packed, so an index in it is not a prop number: with number 2 unused and number 4
// dropped, prop 3 is at index 2 and prop 5 at index 3.
TEST_F(Backdrops, PropsKeepTheirNumberOrderAndSkipGapsAndUnknownPictures) {
    // The gap at 2 does not end the search. Prop 4 is dropped because the sheet has no
    // missing.png, while prop 5 stays although its position is unreadable. Prop 101 names a known
    // picture and has a good position, yet is left out because its number is too high.
    auto built = SceneBuilder::buildScene(
        scene, record({{"image1", "crate.png"}, {"pos1", "10,20"}, {"image3", "rock.png"}, {"pos3", "30.5, 40"},
                       {"image4", "missing.png"}, {"pos4", "1,1"}, {"image5", "crate.png"}, {"pos5", "oops"},
                       {"image101", "rock.png"}, {"pos101", "1,1"}}));
    ASSERT_EQ(built.size(), 4u) << "background, props 1, 3 and 5";
    auto first = std::dynamic_pointer_cast<objects::Actor>(built[1]);
    auto third = std::dynamic_pointer_cast<objects::Actor>(built[2]);
    ASSERT_TRUE(first && third);
    EXPECT_EQ(first->vars->get("imageName").str(), "crate.png");
    EXPECT_EQ(first->position->x, 10);
    EXPECT_EQ(first->position->y, 20);
    // The fraction survives, and the space after the comma in "30.5, 40" does no harm.
    EXPECT_EQ(third->position->x, 30.5);
    EXPECT_EQ(third->position->y, 40);
    EXPECT_FALSE(third->scaleOnDepth);
    EXPECT_EQ(built[3]->position->x, 0) << "a position that is not a number stands at 0";
    EXPECT_EQ(built[3]->position->y, 0);
}

// Flip and blend keys work by being present, whatever their value: xflip1 is empty and yflip2 says
// "no", yet both mirror.
TEST_F(Backdrops, ScaleMirrorsBlendingAndOpacity) {
    auto built = SceneBuilder::buildScene(
        scene, record({{"image1", "crate.png"}, {"pos1", "0,0"}, {"scale1", "1.5"}, {"xflip1", ""},
                       {"image2", "crate.png"}, {"pos2", "0,0"}, {"yflip2", "no"}, {"additive2", ""}, {"alpha2", "0.25"},
                       {"image3", "crate.png"}, {"pos3", "0,0"}, {"alpha3", "7"}}));
    ASSERT_EQ(built.size(), 4u);
    // A mirror negates one axis and keeps the size: scale 1.5 with xflip gives -1.5 across and 1.5
    // down. Without a scale key the size is 1, so yflip alone gives -1.
    EXPECT_EQ(built[1]->scaleX, -1.5);
    EXPECT_EQ(built[1]->scaleY, 1.5);
    EXPECT_FALSE(built[1]->additive);
    EXPECT_EQ(built[2]->scaleX, 1);
    EXPECT_EQ(built[2]->scaleY, -1);
    EXPECT_TRUE(built[2]->additive);
    EXPECT_EQ(built[2]->alpha, 0.25);
    EXPECT_EQ(built[3]->alpha, 1) << "clamped";
}

// Two widths count, with different limits. The picture itself must be under 400, so wide00 at 400
// is a still and edge00 at 399 may move. Its numbered frames may be up to 400, so the 401-wide
// second frame of huge stops it although its picture is only 60 wide.
TEST_F(Backdrops, FrameNamesAnimateOnlyWhenAllowedAndSmallEnough) {
    struct Case {
        const char* name;
        bool allowed;
        bool animated;
    } cases[] = {
        {"beacon00.png", true, true},   {"beacon00.png", false, false}, {"crate.png", true, false},
        {"lamp2a00.png", true, true},   // every digit goes before the frames are looked up
        {"wide00.png", true, false},    // a 400-wide prop is a still
        {"edge00.png", true, true},     // 400-wide frames still animate
        {"huge00.png", true, false},    // a frame over 400 wide stops it
        {"alone00.png", true, false},   // no numbered frames
    };
    for (const auto& c : cases) {
        // The last argument permits animation for the whole scene. With false, beacon00 stays a
        // still even though its frames exist.
        auto built = SceneBuilder::buildScene(scene, record({{"image1", c.name}, {"pos1", "0,0"}}), c.allowed);
        // A prop that may not animate is still built, so background and prop are expected in every
        // case.
        ASSERT_EQ(built.size(), 2u) << c.name;
        EXPECT_EQ(animated(built[1]), c.animated) << c.name << " " << c.allowed;
        // Stripping digits to find the frames must not alter the stored name: lamp2a00.png looks
        // up lampa0000.png but keeps its own name.
        EXPECT_EQ(built[1]->vars->get("imageName").str(), c.name) << "the name as written";
    }
}
