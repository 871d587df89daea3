#pragma once
// A headless platform with a running machine and a current scene, the fixture sounds as
// the data folder, and the whole engine reset afterwards.

#include <gtest/gtest.h>

#include "platform/Files.h"
#include "platform/Lib.h"
#include "qor/Engine.h"
#include "qor/Machine.h"
#include "qor/audio/AudioScene.h"
#include "qor/audio/Channel.h"
#include "qor/audio/GameSound.h"
#include "qor/game/Scene.h"
#include "support/HeadlessPlatform.h"

namespace audiotest {

// tone.ogg lasts 250 ms.
constexpr double TONE_MS = 250;

class AudioFixture : public ::testing::Test {
protected:
    void SetUp() override {
        platform::Files::setDataDir(VELLUMAR_FIXTURES);
        machine = qor::Machine::create(960, 600);
        machine->activate();
        scene = qor::game::Scene::create();
        qor::Machine::currentScene = scene;
        qor::Machine::currentlyUpdatingScene = scene;
    }
    void TearDown() override {
        qor::Engine::reset();  // while the platform is still open
    }

    // A registered sound whose file has loaded.
    qor::audio::GameSound::Ptr loaded(const std::string& name = "sounds/tone.mp3") {
        auto sound = qor::audio::GameSound::get(name);
        platform::Lib::pump();
        EXPECT_FALSE(sound->loading);
        return sound;
    }
    // One engine tick of the sound services, with the scene's tick count.
    void tick() {
        scene->ticks += 1;
        for (const auto& s : qor::audio::GameSound::allSounds) s->update();
        qor::audio::Channel::updateAll();
    }
    static double platformVolume(const qor::audio::Channel& c) { return c.chan->soundTransform().volume; }

    support::HeadlessPlatform platform;
    std::shared_ptr<qor::Machine> machine;
    std::shared_ptr<qor::game::Scene> scene;
};

}  // namespace audiotest
