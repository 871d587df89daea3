/*
 * Follows AudioScene from one music track to the next: the first starts at the next update, a
 * later one waits for the old channel to fade out. setMusic() sets the old channel fading, and
 * music->update() starts the new one. Each step therefore updates the channels first and the
 * controller after, so that a channel's end is seen in the same step.
 */
#include "AudioFixture.h"

using qor::audio::AudioScene;
using qor::audio::Channel;
using qor::audio::GameSound;

namespace {

class AudioSceneTest : public audiotest::AudioFixture {
protected:
    void SetUp() override {
        AudioFixture::SetUp();
        loaded("sounds/tone.mp3");
        // The same file under a second name counts as a sound of its own, so going from A to B is
        // a real change of track.
        loaded("sounds/./tone.mp3");
    }
    // One tick of a scene with music: the sound services, then the controller.
    void step(int n = 1) {
        for (int i = 0; i < n; ++i) {
            tick();
            music->update();
        }
    }
    std::shared_ptr<AudioScene> music = AudioScene::getSingleton();
};

const std::string A = "sounds/tone.mp3";
const std::string B = "sounds/./tone.mp3";

}  // namespace

TEST_F(AudioSceneTest, TheFirstTrackStartsAtOnceAndFadesIn) {
    EXPECT_EQ(AudioScene::getSingleton(), music);
    music->setMusic(A, false);
    EXPECT_EQ(music->music->eqVolume, 0.4);
    EXPECT_TRUE(music->music->isMusic);
    EXPECT_FALSE(music->isMusicFinished(A));
    step();
    ASSERT_TRUE(music->musicChannel);
    EXPECT_TRUE(music->musicChannel->playing());
    EXPECT_EQ(music->musicChannel->fadingIn, 1);
    EXPECT_EQ(platformVolume(*music->musicChannel), 0);
    step();
    // The channel was started after the channels' update of the first step, so its fade first
    // moves in the second, from 1 to 3: 0.03 times the eqVolume of 0.4 gives 0.012.
    EXPECT_NEAR(platformVolume(*music->musicChannel), 0.03 * 0.4, 1e-9);

    auto channel = music->musicChannel;
    music->setMusic(A, true);  // the current name: nothing changes
    EXPECT_FALSE(music->musicLooping);
    EXPECT_EQ(music->musicChannel, channel);
    EXPECT_TRUE(music->isMusicFinished(B));
    EXPECT_FALSE(music->isMusicFinished(A));
    channel->stop();
    EXPECT_TRUE(music->isMusicFinished(A));

    music->stopMusic();
    EXPECT_TRUE(music->isMusicFinished(A));
    EXPECT_FALSE(music->musicChannel);
    music->setMusic(A);  // the kept name still counts as current
    EXPECT_FALSE(music->music);
}

TEST_F(AudioSceneTest, ALoopingTrackWaitsForTheOldOneToFadeOut) {
    music->setMusic(A, true);
    step();
    auto old = music->musicChannel;
    music->setMusic(B, true);
    EXPECT_EQ(old->fadingOut, 1);
    // fadingOut goes up by 2 a step from 1: it is 99 after 49 steps and passes 100 at the
    // fiftieth, which ends the channel.
    for (int update = 1; update < 50; ++update) {
        step();
        ASSERT_EQ(music->musicChannel, old) << update;
    }
    step();  // the old track ends in this tick, and the new one starts
    EXPECT_TRUE(old->_remove);
    ASSERT_NE(music->musicChannel, old);
    EXPECT_EQ(music->musicChannel->gs, music->music);
    EXPECT_TRUE(music->musicChannel->looping);
}

TEST_F(AudioSceneTest, ATrackPlayedOnceStartsAtTheHundredthUpdate) {
    music->setMusic(A, false);
    step();
    auto old = music->musicChannel;
    music->setMusic(B, false);
    // Unlike a looping track, this one does not start as soon as the old channel has ended.
    step(99);
    EXPECT_EQ(music->musicChannel, old);
    EXPECT_TRUE(old->_remove);
    EXPECT_TRUE(music->isMusicFinished(B));  // the old channel answers until the new starts
    step();
    EXPECT_NE(music->musicChannel, old);
    EXPECT_EQ(music->musicChannel->gs, music->music);
    EXPECT_FALSE(music->isMusicFinished(B));
}
