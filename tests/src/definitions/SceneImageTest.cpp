// Numbered pictures of record files, and the entities made of them.

#include <gtest/gtest.h>

#include <cmath>

#include "definitions/SceneImage.h"
#include "qor/game/Entity.h"
#include "qor/game/EntityAnimator.h"
#include "qor/resource/Resources.h"
#include "support/DataFolder.h"

using definitions::SceneImage;

namespace {

// Builds records of string values, lets applyHash read one numbered picture from them, and turns
// the result into an entity with createEntity. The index passed in counts from 0 while the keys
// count from 1, so index 1 reads image2 and pos2. The entity takes over position, scale and
// additive flag, and gets an animator when its picture belongs to a run of frames on the sheet.
core::DynMap keys(std::initializer_list<std::pair<const char*, const char*>> entries) {
    core::DynMap map;
    for (const auto& [k, v] : entries) map.set(k, std::string(v));
    return map;
}

}  // namespace

TEST(SceneImage, ReadsThePictureOfItsNumber) {
    const auto record = keys({{"image2", "art\\moon.png"}, {"pos2", "10,20"}});
    SceneImage second;
    second.applyHash(record, 1);
    EXPECT_EQ(second.imName, "art\\moon.png");
    EXPECT_EQ(second.x, 10);
    EXPECT_EQ(second.y, 20);
    EXPECT_FALSE(second.additive);
    EXPECT_EQ(second.sx, 1);
    EXPECT_EQ(second.sy, 1);

    SceneImage first;
    first.applyHash(record, 0);
    EXPECT_EQ(first.imName, "") << "no image1: nothing read";
    EXPECT_EQ(first.x, 0);
}

TEST(SceneImage, FlagsCountByPresenceAndScaleMultipliesTheMirror) {
    SceneImage s;
    // The values "0" and "false" still switch their flags on. The mirror gives -1 across, and the
    // scale of 0.5 makes that -0.5, while the unmirrored height becomes 0.5.
    s.applyHash(keys({{"image1", "a.png"}, {"pos1", "5"}, {"xflip1", "0"}, {"scale1", "0.5"}, {"additive1", "false"}}), 0);
    EXPECT_EQ(s.sx, -0.5);
    EXPECT_EQ(s.sy, 0.5);
    EXPECT_TRUE(s.additive);
    EXPECT_EQ(s.x, 5);
    EXPECT_TRUE(std::isnan(s.y)) << "a position without a comma has no y";

    SceneImage noPos;
    // An empty yflip1 is enough to mirror. A picture without a position gets NaN, unlike a missing
    // picture, which leaves x at 0.
    noPos.applyHash(keys({{"image1", "a.png"}, {"yflip1", ""}}), 0);
    EXPECT_TRUE(std::isnan(noPos.x));
    EXPECT_EQ(noPos.sy, -1);
}

TEST(SceneImage, EntitiesOfFrameNamesAreAnimated) {
    support::DataFolder data;
    data.sheet({"glow0000.png", "glow0001.png", "glow0002.png", "moon1000.png", "star10.png"});
    struct Case {
        const char* name;
        std::size_t frames;  // 0: a still picture
    } cases[] = {{"glow0001.png", 3}, {"moon1000.png", 0}, {"star10.png", 0}};
    // Four digits at the end of a name are not enough for an animation: moon1000.png stays still.
    for (const Case& c : cases) {
        SceneImage s;
        s.applyHash(keys({{"image1", c.name}, {"pos1", "3,4"}, {"scale1", "2"}, {"additive1", "1"}}), 0);
        auto e = s.createEntity();
        EXPECT_EQ(e->position->x, 3);
        EXPECT_EQ(e->position->y, 4);
        EXPECT_EQ(e->scaleX, 2);
        EXPECT_TRUE(e->additive);
        if (c.frames == 0) {
            EXPECT_EQ(e->animator, nullptr) << c.name;
            continue;
        }
        ASSERT_TRUE(e->animator) << c.name;
        // The record names frame 0001, yet the animator holds the whole run, frame 0000 included.
        EXPECT_EQ(e->animator->frames->size(), c.frames);
        EXPECT_EQ(e->animator->frameDelay, 10);
        EXPECT_EQ(e->animator->entity.lock(), e);
    }
}
