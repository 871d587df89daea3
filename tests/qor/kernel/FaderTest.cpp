/*
 * Runs the blackout fader tick by tick and checks the opacity of its cover, its state and when it
 * counts as finished. A fade is started with a duration in ticks, and each update then moves the
 * cover one step; nothing advances by itself. The fixture takes the fader from a fresh scene,
 * where it starts faded in. Also covered are the image that faders share, the loading display and
 * the plain base fader.
 */
#include <gtest/gtest.h>

#include <vector>

#include "qor/Fader.h"
#include "qor/FaderBlackout.h"
#include "qor/game/EntityLayer.h"
#include "qor/game/Scene.h"
#include "qor/kernel/KernelWorld.h"

using qor::FaderBlackout;

namespace {

class FaderTest : public ::testing::Test {
protected:
    kernel_test::KernelWorld world;
    // Has to be declared after world, because members are initialised in order and this one reads
    // the scene. The cast is unchecked and relies on the scene having made a FaderBlackout.
    std::shared_ptr<FaderBlackout> fader = std::static_pointer_cast<FaderBlackout>(world.scene->fader);

    // The cover's opacity after each of `updates` ticks.
    std::vector<double> run(int updates) {
        std::vector<double> opacity;
        for (int i = 0; i < updates; ++i) {
            fader->update();
            opacity.push_back(fader->screenEntity->alpha);
        }
        return opacity;
    }
};

TEST_F(FaderTest, TheCoverSitsInTheFaderLayerOverTheGameArea) {
    // The loading display comes after the cover in the layer's list. The two scales have the ratio
    // 15 / 9.375 = 1.6, the same as 960 by 600.
    const auto& children = world.scene->getLayer("Fader")->displayContainer->children;
    ASSERT_EQ(children.size(), 2u);
    EXPECT_EQ(children[0], fader->screenEntity);
    EXPECT_EQ(children[1], fader->loadingEntity);
    EXPECT_EQ(fader->screenEntity->scaleX, 15);
    EXPECT_EQ(fader->screenEntity->scaleY, 9.375);
    EXPECT_EQ(fader->screenEntity->handlex, -1);
    EXPECT_TRUE(fader->screenEntity->isScreenCoordinates);
    EXPECT_EQ(fader->state, FaderBlackout::FADED_IN);
    EXPECT_TRUE(fader->loadingEntity->hidden);
}

TEST_F(FaderTest, FadingOutFinishesOnItsLastTickAndCoversFullyFromTheSixteenth) {
    fader->fadeOut(20);
    EXPECT_FALSE(fader->screenEntity->hidden);
    const auto opacity = run(20);
    // Tick k is stored at index k - 1. Even steps of 0.063 would reach 0.945 after fifteen ticks
    // and pass 1 on the sixteenth, which agrees with the bound used here.
    for (int k = 1; k <= 20; ++k) {
        if (k < 16) EXPECT_LT(opacity[k - 1], 1) << k;
        else EXPECT_EQ(opacity[k - 1], 1) << k;
    }
    EXPECT_NEAR(opacity[0], 0.063, 1e-9);
    EXPECT_TRUE(fader->finished());
}

TEST_F(FaderTest, FinishedOnlyAfterTheWholeDuration) {
    fader->fadeOut(20);
    run(19);
    EXPECT_FALSE(fader->finished());
    run(1);
    EXPECT_TRUE(fader->finished());
}

TEST_F(FaderTest, FadingInClearsTheCoverOverItsDuration) {
    struct Case {
        int duration;
        int opaqueUpdates;  // the cover stays fully opaque this long
        int clearFrom;      // fully clear from this update on
    } cases[] = {{20, 3, 20}, {200, 31, 191}};
    // Splits each fade into three stretches. With 20 ticks the cover is opaque for updates 1 to 3,
    // partly or fully visible from 4 to 19 and clear at 20; with 200 ticks the bounds are 31 and
    // 191.
    for (const auto& c : cases) {
        fader->fadeIn(c.duration);
        const auto opacity = run(c.duration);
        for (int k = 1; k <= c.duration; ++k) {
            if (k <= c.opaqueUpdates) EXPECT_EQ(opacity[k - 1], 1) << c.duration << " " << k;
            else if (k < c.clearFrom) EXPECT_GT(opacity[k - 1], 0) << c.duration << " " << k;
            else EXPECT_EQ(opacity[k - 1], 0) << c.duration << " " << k;
        }
        EXPECT_EQ(fader->state, FaderBlackout::FADED_IN);
        EXPECT_TRUE(fader->screenEntity->hidden);
        // The finished fade hid the cover; showing it again means the next case must hide it by
        // itself to pass.
        fader->screenEntity->hidden = false;
    }
}

TEST_F(FaderTest, AFadeInRightAfterAFadeOutUncoversFromTheTop) {
    fader->fadeOut(20);
    run(5);
    // Five ticks of twenty leave the cover partly opaque, yet the new fade starts from full cover
    // and does not continue from that value.
    fader->fadeIn(20);
    EXPECT_EQ(fader->colourTransform[18], 1);
    EXPECT_EQ(run(1)[0], 1);
}

TEST_F(FaderTest, ASettledFaderChangesNothing) {
    // An opacity that neither end state uses, so any write by the update would show.
    fader->screenEntity->alpha = 0.25;
    run(3);
    EXPECT_EQ(fader->screenEntity->alpha, 0.25);
    EXPECT_EQ(fader->state, FaderBlackout::FADED_IN);
}

TEST_F(FaderTest, AFadeOfNoLengthCompletesAtItsFirstUpdate) {
    // Zero and negative durations must still reach the end value, without a division by the length
    // spoiling the opacity.
    for (int duration : {0, -5}) {
        fader->fadeOut(duration);
        run(1);
        EXPECT_TRUE(fader->finished()) << duration;
        EXPECT_EQ(fader->screenEntity->alpha, 1) << duration;
        fader->fadeIn(duration);
        run(1);
        EXPECT_EQ(fader->state, FaderBlackout::FADED_IN) << duration;
        EXPECT_EQ(fader->screenEntity->alpha, 0) << duration;
    }
}

TEST_F(FaderTest, TheFirstFaderMakesTheSharedImageAndTheOthersReuseIt) {
    // The first count comes from the fixture's own scene. Creating another scene makes a second
    // fader, which must take over the existing image pointer.
    EXPECT_EQ(FaderBlackout::creationCount, 1);
    const auto shared = FaderBlackout::staticImage;
    ASSERT_TRUE(shared);
    auto second = qor::game::Scene::create();
    EXPECT_EQ(FaderBlackout::creationCount, 2);
    EXPECT_EQ(std::static_pointer_cast<FaderBlackout>(second->fader)->image, shared);
    EXPECT_EQ(fader->image, shared);
}

TEST_F(FaderTest, SetLoadingShowsTheLoadingDisplay) {
    fader->setLoading();
    EXPECT_FALSE(fader->loadingEntity->hidden);
}

TEST(Fader, TheBaseFaderIsAlwaysFinished) {
    // The base fader does not track a fade, so code waiting for finished() never blocks on it.
    qor::Fader f;
    EXPECT_TRUE(f.finished());
    f.fadeOut(20);
    f.update();
    EXPECT_TRUE(f.finished());
    EXPECT_EQ(f.fadeInTime(), 20);
}

}  // namespace
