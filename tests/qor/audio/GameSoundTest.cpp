/*
 * Checks how GameSound registers, loads and plays sounds, and how Channel carries a playback to
 * its end. A refused play gives back a silent channel that is missing from Channel::allChannels,
 * while an accepted one stays listed until it is stopped, fades out, runs out or loses its entity.
 * Three clocks matter: scene->ticks for the delay between plays, update() calls for fades by
 * ticks, and the platform's time, moved by HeadlessPlatform::advance() in steps of 10 ms, for
 * playing positions.
 */
#include "AudioFixture.h"

#include "core/PlainRandom.h"
#include "qor/game/Entity.h"
#include "qor/game/EntityHelper.h"

using qor::audio::Channel;
using qor::audio::GameSound;

namespace {
using GameSoundTest = audiotest::AudioFixture;
using ChannelTest = audiotest::AudioFixture;
bool listed(const Channel::Ptr& c) {
    return std::find(Channel::allChannels.begin(), Channel::allChannels.end(), c) != Channel::allChannels.end();
}
}  // namespace

TEST_F(GameSoundTest, NamesAndRegistration) {
    // Each .mp3 in the name becomes .ogg, not just the last one: a.mp3.mp3 gives a.ogg.ogg.
    // Another ending or an empty name comes back as it is.
    const std::pair<const char*, const char*> paths[] = {
        {"buy.mp3", "buy.ogg"}, {"a.mp3.mp3", "a.ogg.ogg"}, {"x.wav", "x.wav"}, {"", ""}};
    for (const auto& [in, out] : paths) {
        EXPECT_EQ(GameSound::modifyPath(in), out);
        EXPECT_EQ(GameSound::modifyPath(in, "music/"), out);  // no folder is added
    }
    // A sound is created with a delay of at least 5: 3 is raised to 5, 20 is kept.
    const std::pair<int, int> delays[] = {{0, 5}, {3, 5}, {5, 5}, {20, 20}};
    for (const auto& [given, kept] : delays) EXPECT_EQ(GameSound::create("d.ogg", 1, given)->minDelay, kept);

    // The first request of a new name registers and loads it and stays silent.
    auto first = GameSound::playSound("sounds/tone.mp3");
    ASSERT_TRUE(first);
    EXPECT_FALSE(first->playing());
    EXPECT_FALSE(listed(first));
    auto sound = GameSound::allSoundsHash.at("sounds/tone.ogg");
    EXPECT_TRUE(sound->loading);
    platform::Lib::pump();
    EXPECT_FALSE(sound->loading);
    // The tick count is the same as for the silent first request, so that request must not count
    // as a play, or the delay would refuse this one.
    auto second = GameSound::playSound("sounds/tone.mp3");
    EXPECT_TRUE(second->playing());
    EXPECT_TRUE(listed(second));
    EXPECT_EQ(second->gs, sound);
    EXPECT_EQ(GameSound::get("sounds/tone.mp3"), sound);
    EXPECT_EQ(GameSound::getMusic("sounds/tone.mp3"), sound);
    EXPECT_FALSE(sound->isMusic);  // already registered as a plain sound
}

TEST_F(GameSoundTest, TheSameSoundAgainTooSoonInOneSceneIsRefused) {
    auto sound = loaded();
    struct Play { int ticks; bool newScene; bool accepted; };
    // With a delay of 5, the try at 104 comes 4 ticks after the play at 100 and is refused. It
    // does not restart the delay, so 105 passes, 5 ticks after 100. At 107 only 2 ticks have gone
    // by, but the scene is new; 108 is 1 tick later in that same scene.
    const Play plays[] = {{100, false, true}, {104, false, false}, {105, false, true}, {107, true, true}, {108, false, false}};
    for (const auto& p : plays) {
        if (p.newScene) {
            scene = qor::game::Scene::create();
            qor::Machine::currentScene = scene;
        }
        scene->ticks = p.ticks;
        auto c = sound->play();
        EXPECT_EQ(c->playing(), p.accepted) << p.ticks;
        EXPECT_EQ(listed(c), p.accepted) << p.ticks;
    }
}

TEST_F(GameSoundTest, AtMostFourAtOnceAndAFreedChannelIsReused) {
    auto sound = loaded();
    std::vector<Channel::Ptr> playing;
    for (int i = 0; i < 4; ++i) {
        // Ten ticks clear the delay between plays, so only the limit of four can refuse the fifth.
        scene->ticks += 10;
        playing.push_back(GameSound::playSound("sounds/tone.mp3"));
        EXPECT_TRUE(playing.back()->playing());
    }
    scene->ticks += 10;
    EXPECT_TRUE(sound->channelsSaturated());
    auto fifth = GameSound::playSound("sounds/tone.mp3");
    ASSERT_TRUE(fifth);  // an empty channel, not none
    EXPECT_FALSE(fifth->playing());
    fifth->setVolume(0.5);  // every operation of an empty channel is safe
    fifth->stop();
    fifth->update();
    EXPECT_EQ(fifth->position(), 0);

    playing[0]->stop();
    EXPECT_FALSE(listed(playing[0]));
    // The tick is that of the refused fifth request: the freed place is enough, as the refusal set
    // off no new delay.
    EXPECT_TRUE(GameSound::playSound("sounds/tone.mp3")->playing());

    // Associated sounds count against the same limit.
    auto other = loaded("sounds/./tone.ogg");
    EXPECT_FALSE(other->channelsSaturated());
    other->associatedSounds = std::make_shared<std::vector<GameSound::Ptr>>(1, sound);
    EXPECT_TRUE(other->channelsSaturated());
    // 0 stands for no limit: four channels still play, and yet the sound is not saturated.
    sound->maxChannels = 0;
    EXPECT_FALSE(sound->channelsSaturated());
}

TEST_F(GameSoundTest, AFileThatCannotBeReadIsGivenUp) {
    auto sound = GameSound::get("sounds/missing.mp3");
    // Two pumps more than the failures allowed show that the count stops at the maximum.
    for (int i = 0; i < GameSound::MAX_LOAD_FAILURES + 2; ++i) platform::Lib::pump();
    EXPECT_EQ(sound->loadFailures, GameSound::MAX_LOAD_FAILURES);
    EXPECT_TRUE(sound->error);
    EXPECT_FALSE(sound->loading);
    EXPECT_FALSE(sound->play()->playing());
    EXPECT_FALSE(GameSound::playSound("sounds/missing.mp3")->playing());
}

TEST_F(GameSoundTest, AStalledLoadStartsAgain) {
    auto sound = GameSound::get("sounds/tone.mp3");
    auto before = sound->s;
    // Progress set back by exactly STALL_MS is still in time; one millisecond more counts as
    // stalled, and update() then puts a new platform sound in place of the old.
    sound->lastLoadProgress = platform::Lib::getTimer() - GameSound::STALL_MS;
    sound->update();
    EXPECT_EQ(sound->s, before);  // not yet more than 5000 ms
    sound->lastLoadProgress -= 1;
    sound->update();
    EXPECT_NE(sound->s, before);
    EXPECT_EQ(sound->lastLoadProgress, 0);
    EXPECT_TRUE(sound->loading);
}

TEST_F(GameSoundTest, AlternatesPickWithinTheList) {
    auto first = GameSound::forEmbedArray({"sounds/tone.ogg", "sounds/./tone.ogg", "./sounds/tone.ogg"}, 1, 8);
    platform::Lib::pump();
    ASSERT_EQ(first->alternates->size(), 3u);
    EXPECT_EQ((*first->alternates)[0], first);
    EXPECT_EQ(first->minDelay, 5);
    EXPECT_EQ((*first->alternates)[2]->minDelay, 8);
    // Scaled to three entries, 1.0 would give index 3, one past the end; the pick must stop at
    // index 2. Asked for outright, index 3 gives a silent channel.
    core::PlainRandom::script({1.0});  // the very top of the range
    auto c = first->play(false, 0, 0, 0, true);
    EXPECT_TRUE(c->playing());
    EXPECT_EQ(c->gs, (*first->alternates)[2]);
    EXPECT_FALSE(first->playSpecific(3)->playing());
    scene->ticks += 10;
    EXPECT_EQ(first->playSpecific(1)->gs, (*first->alternates)[1]);
}

TEST_F(GameSoundTest, VolumesMultiply) {
    auto sound = loaded();
    sound->eqVolume = 0.8;
    GameSound::globalSoundVolume = 0.5;
    auto c = GameSound::playSound("sounds/tone.mp3", 0.4);
    EXPECT_NEAR(platformVolume(*c), 0.4 * 0.8 * 0.5, 1e-12);
    GameSound::globalSoundVolume = 1;
    tick();
    EXPECT_NEAR(platformVolume(*c), 0.4 * 0.8, 1e-12);  // recomputed every tick

    // The flag is read at each update, so the playing channel goes over from the sound volume to
    // the music volume: 0.4 * 0.8 * 0.25 = 0.08. With the machine inactive the result is 0
    // whatever the factors.
    sound->isMusic = true;
    GameSound::globalMusicVolume = 0.25;
    tick();
    EXPECT_NEAR(platformVolume(*c), 0.4 * 0.8 * 0.25, 1e-12);
    machine->deactivate();
    tick();
    EXPECT_EQ(platformVolume(*c), 0);
}

TEST_F(GameSoundTest, MuteSilencesAndRestores) {
    auto sound = loaded();
    auto before = sound->play();
    before->setVolume(0.7);
    // prevVolume keeps what each channel goes back to: 0.7 from before the mute, 0.4 set during
    // it. If the second setGlobalMute(true) were acted on, it would save the muted 0 over that
    // 0.4.
    GameSound::setGlobalMute(true);
    EXPECT_EQ(before->currentVolume, 0);
    scene->ticks += 10;
    auto during = sound->play();
    EXPECT_EQ(during->currentVolume, 0);
    during->setVolume(0.4);  // kept for after the mute
    EXPECT_EQ(platformVolume(*during), 0);
    GameSound::setGlobalMute(true);  // the same value changes nothing
    EXPECT_EQ(during->prevVolume, 0.4);
    GameSound::setGlobalMute(false);
    EXPECT_EQ(during->currentVolume, 0.4);
    EXPECT_EQ(before->currentVolume, 0.7);
}

TEST_F(ChannelTest, FadesByPlayingPosition) {
    auto sound = loaded();
    // The fade-in lasts 200 ms: the volume is 50/200 = 0.25 after 50 ms and full after 200 ms,
    // when the 250 ms tone still has 50 ms to go.
    auto c = sound->play(false, 0, 200);
    EXPECT_EQ(platformVolume(*c), 0);  // a fade-in starts silent
    support::HeadlessPlatform::advance(5);  // 50 ms
    c->update();
    EXPECT_NEAR(platformVolume(*c), 0.25, 1e-9);
    EXPECT_FALSE(c->fullVolumeSet);
    support::HeadlessPlatform::advance(15);
    c->update();
    EXPECT_NEAR(platformVolume(*c), 1, 1e-9);
    EXPECT_TRUE(c->fullVolumeSet);

    // During a fade-out of 20 ms the channel is no longer playing() but stays listed, since it
    // still needs updates: 0.5 after 10 ms, gone by 30 ms. That is 230 ms into the tone, so the
    // fade ends it and not the end of the file.
    c->stop(20);  // at 200 ms
    EXPECT_FALSE(c->playing());
    EXPECT_TRUE(listed(c));
    support::HeadlessPlatform::advance(1);
    c->update();
    EXPECT_NEAR(platformVolume(*c), 0.5, 1e-9);
    support::HeadlessPlatform::advance(2);
    c->update();
    EXPECT_FALSE(listed(c));
    EXPECT_TRUE(c->_remove);
}

TEST_F(ChannelTest, FadesByTicks) {
    auto sound = loaded();
    auto out = sound->play();
    // Each update adds 2 to the counter and takes it as a percentage: 3 after the first gives
    // 0.97, 99 after the 49th gives 0.01, and the fiftieth passes 100 and ends the channel. A
    // fade-in counts the same way, but then goes back to 0 and leaves the channel at full volume.
    out->fadingOut = 1;
    for (int update = 1; update < 50; ++update) {
        out->update();
        ASSERT_NEAR(platformVolume(*out), 1 - (1 + 2 * update) / 100.0, 1e-9) << update;
    }
    out->update();
    EXPECT_FALSE(listed(out));

    scene->ticks += 10;
    auto in = sound->play();
    in->fadingIn = 1;
    in->update();
    EXPECT_NEAR(platformVolume(*in), 0.03, 1e-9);
    for (int update = 2; update <= 50; ++update) in->update();
    EXPECT_EQ(in->fadingIn, 0);
    EXPECT_NEAR(platformVolume(*in), 1, 1e-9);
}

TEST_F(ChannelTest, ATiedChannelStopsWithItsEntity) {
    auto sound = loaded();
    struct Case { const char* what; std::function<void(const std::shared_ptr<qor::game::Entity>&)> leave; };
    const Case cases[] = {
        {"removed", [](const auto& e) { e->remove(); }},
        {"another scene updates", [](const auto&) { qor::Machine::currentlyUpdatingScene = qor::game::Scene::create(); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        qor::Machine::currentlyUpdatingScene = scene;
        scene->ticks += 10;
        auto entity = qor::game::Entity::create();
        auto channel = sound->play(true);
        channel->tieTo(entity);
        channel->update();
        EXPECT_TRUE(listed(channel));
        // The fixture's scene was never pushed on the machine, so the loop ends when another scene
        // updates; under a covering scene on the stack it would only fall silent.
        c.leave(entity);
        channel->update();
        EXPECT_FALSE(listed(channel));
        EXPECT_FALSE(channel->playing());
    }
}

// A scene that keeps its place under the one pushed over it, as the map and the port do.
struct KeptScene : qor::game::Scene {
    bool replaceOnStack() const override { return false; }
    static std::shared_ptr<qor::game::Scene> make() {
        auto scene = std::make_shared<KeptScene>();
        scene->construct();
        return scene;
    }
};

// A loop tied to an entity of a scene on the stack waits in silence while a scene pushed
// over it runs, plays again once that scene is popped, and ends when its own scene is popped.
TEST_F(ChannelTest, ATiedLoopIsSilentUnderACoveringSceneAndEndsWithItsOwn) {
    auto sound = loaded();
    const auto run = [this](int ticks) {
        for (int i = 0; i < ticks; ++i) {
            machine->internalCycle();
            // The copy keeps the function alive during its own call, should that call replace
            // machine->cycle.
            if (const auto step = machine->cycle) step();
        }
    };
    // base lies under own, so that popping own at the end leaves a scene to go on with.
    const auto base = qor::game::Scene::create();
    machine->pushScene(base);
    const auto own = KeptScene::make();
    machine->pushScene(own);
    run(50);
    ASSERT_EQ(qor::Machine::currentlyUpdatingScene, own);
    auto entity = qor::game::Entity::create();
    auto loop = sound->play(true);
    loop->tieTo(entity);
    run(1);
    EXPECT_GT(platformVolume(*loop), 0);

    const auto over = qor::game::Scene::create();
    machine->pushScene(over);
    run(50);
    ASSERT_EQ(qor::Machine::currentlyUpdatingScene, over);
    EXPECT_TRUE(listed(loop)) << "waiting, not ended";
    EXPECT_TRUE(loop->covered());
    EXPECT_EQ(platformVolume(*loop), 0);

    over->popScene();
    run(50);
    ASSERT_EQ(qor::Machine::currentlyUpdatingScene, own);
    EXPECT_TRUE(listed(loop));
    EXPECT_FALSE(loop->covered());
    EXPECT_GT(platformVolume(*loop), 0);

    own->popScene();
    run(50);
    EXPECT_FALSE(listed(loop)) << "its scene has gone";
    EXPECT_FALSE(loop->playing());
}

TEST_F(ChannelTest, AChannelEndingInTheTickCostsTheNextOneNothing) {
    auto sound = loaded();
    auto entity = qor::game::Entity::create();
    auto ending = sound->play();
    ending->tieTo(entity);
    scene->ticks += 10;
    auto next = sound->play();
    next->fadingIn = 1;
    entity->remove();
    machine->internalCycle();  // the machine's tick updates every channel
    EXPECT_FALSE(listed(ending));
    // The first channel drops out of allChannels while the list is being updated. The next must go
    // from 1 to 3: 1 would mean it was skipped, 5 that it was updated twice.
    EXPECT_EQ(next->fadingIn, 3) << "updated in the same tick";
}

TEST_F(ChannelTest, ALoopRestartsAndEndsWhenNoChannelComes) {
    auto sound = loaded();
    auto once = sound->play(false);
    scene->ticks += 10;
    auto loop = sound->play(true, 0, 1000);
    const auto firstChan = loop->chan;
    // 26 steps of 10 ms make 260 ms, just past the end of the 250 ms tone.
    support::HeadlessPlatform::advance(static_cast<int>(audiotest::TONE_MS / 10) + 1);
    EXPECT_FALSE(listed(once));
    EXPECT_TRUE(once->_remove);
    EXPECT_TRUE(listed(loop));
    EXPECT_NE(loop->chan, firstChan);
    EXPECT_NEAR(loop->chanStart, -audiotest::TONE_MS, 1);  // the fade-in goes on across the restart

    sound->s = platform::Sound::create();  // nothing to play the next round with
    support::HeadlessPlatform::advance(static_cast<int>(audiotest::TONE_MS / 10) + 1);
    EXPECT_FALSE(listed(loop));
    EXPECT_TRUE(loop->_remove);
}

TEST_F(ChannelTest, AnEntitysLoopPlaysAtOnceGoesRoundAndEndsWithTheEntityOrItsScene) {
    struct Case {
        const char* what;
        std::function<void(const std::shared_ptr<qor::game::Entity>&)> leave;
    };
    const Case cases[] = {
        {"removed", [](const auto& e) { e->remove(); }},
        {"its scene left", [](const auto&) { qor::Machine::currentlyUpdatingScene = qor::game::Scene::create(); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Emptying the registry makes the name unknown again in each case. No pump follows: unlike
        // playSound(), loopSound() has to play on that first request.
        GameSound::reset();  // a sound never asked for before
        qor::Machine::currentlyUpdatingScene = scene;
        auto entity = qor::game::Entity::create();
        const auto loop = entity->getHelper()->loopSound("sounds/tone.mp3");
        ASSERT_TRUE(listed(loop)) << "the first request plays";
        EXPECT_EQ(loop->gs->fileName, "sounds/tone.ogg");
        const auto firstChan = loop->chan;
        support::HeadlessPlatform::advance(static_cast<int>(audiotest::TONE_MS / 10) + 1);
        EXPECT_TRUE(listed(loop)) << "round again";
        EXPECT_NE(loop->chan, firstChan);
        c.leave(entity);
        tick();
        EXPECT_FALSE(listed(loop));
    }
    EXPECT_FALSE(listed(qor::game::Entity::create()->getHelper()->loopSound("sounds/missing.mp3")));
}
