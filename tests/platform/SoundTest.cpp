#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <chrono>
#include <string>
#include <thread>
#include <unistd.h>
#include <vector>

#include "platform/Files.h"
#include "platform/Lib.h"
#include "platform/Sound.h"
#include "platform/SoundChannel.h"
#include "support/HeadlessPlatform.h"

using platform::Event;
using platform::Lib;
using platform::Sound;

namespace {

// tone.ogg: a 250 ms tone, made for these tests.
constexpr double kToneMs = 250;

class SoundTest : public ::testing::Test {
protected:
    void SetUp() override { platform::Files::setDataDir(VELLUMAR_FIXTURES); }

    std::shared_ptr<Sound> loadTone(std::vector<std::string>* events = nullptr) {
        auto s = Sound::create();
        if (events)
            for (const char* type : {Event::PROGRESS, Event::COMPLETE, Event::IO_ERROR})
                s->addEventListener(type, [events](const Event& e) { events->push_back(e.type); });
        s->load(platform::URLRequest("sounds/tone.ogg"));
        return s;
    }

    support::HeadlessPlatform platform;
};

}  // namespace

TEST_F(SoundTest, LoadEventsArriveThroughThePump) {
    std::vector<std::string> events;
    auto s = loadTone(&events);
    EXPECT_TRUE(events.empty());  // never from inside load
    Lib::pump();
    EXPECT_EQ(events, (std::vector<std::string>{"progress", "complete"}));
    EXPECT_NEAR(s->length(), kToneMs, 1);

    struct Case {
        const char* what;
        std::string path;
        const char* reason;
    } cases[] = {
        {"missing", "sounds/missing.ogg", "no such file"},
        {"not a sound", "broken.ogg", "not a readable sound"},
        {"a web address", "http://127.0.0.1/x.ogg", "files only"},
    };
    const auto dir = std::filesystem::path(testing::TempDir()) / ("sounds-" + std::to_string(getpid()));
    std::filesystem::create_directories(dir);
    std::ofstream(dir / "broken.ogg") << "OggS but not really";
    platform::Files::setSaveDir(dir.string());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto bad = Sound::create();
        std::string error;
        bad->addEventListener(Event::IO_ERROR, [&](const Event& e) { error = e.text; });
        bad->load(platform::URLRequest(c.path));
        EXPECT_TRUE(error.empty());
        Lib::pump();
        EXPECT_NE(error.find(c.reason), std::string::npos) << error;
        EXPECT_FALSE(bad->play());
    }
    std::filesystem::remove_all(dir);
}

TEST_F(SoundTest, AShortSoundWaitsEncodedUntilPlayedAndMusicIsDecodedAtOnce) {
    auto tone = loadTone();
    Lib::pump();
    EXPECT_TRUE(tone->loaded());
    EXPECT_FALSE(tone->decoded()) << "an effect read ahead holds its file only";
    auto channel = tone->play();
    ASSERT_TRUE(channel) << "and plays at its first request";
    EXPECT_TRUE(tone->decoded());
    EXPECT_TRUE(channel->playing());
    EXPECT_NEAR(tone->length(), kToneMs, 1);

}

TEST_F(SoundTest, OnlyTheMusicPlayedLastKeepsItsSamples) {
    static_assert(Sound::DECODED_LONG_SOUNDS == 2);
    platform::Files::setDataDir(std::string(VELLUMAR_SOURCE_DIR) + "/data");
    const auto music = [](const char* file) {
        auto track = Sound::create();
        track->load(platform::URLRequest(file));
        EXPECT_TRUE(track->decoded()) << file << ": a play of music never waits for its decoding";
        return track;
    };
    auto theme = music("theme-music.ogg");
    EXPECT_GE(theme->length(), Sound::DECODE_AT_ONCE_MS);
    auto playing = theme->play();
    ASSERT_TRUE(playing);
    auto galaxy = music("galaxy0000.ogg");
    auto wanted = music("wanted-music.ogg");
    EXPECT_TRUE(theme->decoded()) << "a track on a channel keeps its samples";
    EXPECT_FALSE(galaxy->decoded()) << "the track heard longest ago lets its samples go";
    EXPECT_TRUE(wanted->decoded());

    playing->stop();
    auto again = galaxy->play();
    ASSERT_TRUE(again) << "a track let go plays again";
    EXPECT_TRUE(galaxy->decoded());
    EXPECT_FALSE(theme->decoded()) << "once no channel holds it";
    EXPECT_TRUE(wanted->decoded());
}

// A piece of music is read at once and decoded on a worker thread: it plays nothing until
// it is decoded, its events come through the pump after that, and a missing file is
// reported as a plain load reports it. A short sound waits encoded, as a plain load leaves
// it. The device and the decoders are closed only once a decode is done.
TEST_F(SoundTest, ABackgroundLoadPlaysOnceDecodedAndTheDeviceWaitsForIt) {
    const auto untilLoaded = [](Sound& s) {
        for (int i = 0; i < 6000 && !s.loaded(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(5));
        return s.loaded();
    };
    platform::Files::setDataDir(std::string(VELLUMAR_SOURCE_DIR) + "/data");
    std::vector<std::string> events;
    auto music = Sound::create();
    for (const char* type : {Event::PROGRESS, Event::COMPLETE, Event::IO_ERROR})
        music->addEventListener(type, [&events](const Event& e) { events.push_back(e.type); });
    music->loadInBackground(platform::URLRequest("theme-music.ogg"));
    ASSERT_TRUE(untilLoaded(*music));
    EXPECT_TRUE(music->decoded());
    EXPECT_TRUE(events.empty()) << "never from inside the call that found it decoded";
    Lib::pump();
    EXPECT_EQ(events, (std::vector<std::string>{"progress", "complete"}));
    EXPECT_GE(music->length(), Sound::DECODE_AT_ONCE_MS);
    EXPECT_TRUE(music->play());

    auto missing = Sound::create();
    std::string error;
    missing->addEventListener(Event::IO_ERROR, [&](const Event& e) { error = e.text; });
    missing->loadInBackground(platform::URLRequest("missing.ogg"));
    Lib::pump();
    EXPECT_NE(error.find("no such file"), std::string::npos) << error;

    platform::Files::setDataDir(VELLUMAR_FIXTURES);
    auto tone = Sound::create();
    tone->loadInBackground(platform::URLRequest("sounds/tone.ogg"));
    EXPECT_TRUE(tone->loaded());
    EXPECT_FALSE(tone->decoded()) << "a short sound waits encoded";

    platform::Files::setDataDir(std::string(VELLUMAR_SOURCE_DIR) + "/data");
    auto unfinished = Sound::create();
    unfinished->loadInBackground(platform::URLRequest("theme-music.ogg"));
    Lib::reset();  // closes the device and the decoders once the decode is done
    ASSERT_TRUE(untilLoaded(*unfinished));
    EXPECT_GE(unfinished->length(), Sound::DECODE_AT_ONCE_MS) << "decoded whole";
    EXPECT_TRUE(unfinished->play()) << "on the device opened again";
}

TEST_F(SoundTest, ChannelPlaysOnThePlatformClockAndCompletes) {
    auto s = loadTone();
    auto channel = s->play(0, 0, platform::SoundTransform{0.5, -1});
    ASSERT_TRUE(channel);
    EXPECT_EQ(channel->soundTransform().pan, -1);
    int completedAt = -1;
    channel->addEventListener(Event::SOUND_COMPLETE, [&](const Event&) { completedAt = Lib::getTimer(); });
    support::HeadlessPlatform::advance(10);
    EXPECT_EQ(channel->position(), 100);
    support::HeadlessPlatform::advance(16);
    EXPECT_EQ(completedAt, 250);  // delivered by the first pump at or after its end
    EXPECT_FALSE(channel->playing());
    EXPECT_NEAR(channel->position(), kToneMs, 1);

    // From a start position, with one loop: (250 - 200) · 2 ms.
    auto looped = s->play(200, 1);
    const int started = Lib::getTimer();
    int loopedEnd = -1;
    looped->addEventListener(Event::SOUND_COMPLETE, [&](const Event&) { loopedEnd = Lib::getTimer() - started; });
    support::HeadlessPlatform::advance(7);
    EXPECT_NEAR(looped->position(), 220, 0.5);  // 70 ms in: the second time through
    support::HeadlessPlatform::advance(5);
    EXPECT_EQ(loopedEnd, 100);
}

TEST_F(SoundTest, ACompletionMayStartAndStopOtherChannels) {
    auto s = loadTone();
    std::vector<std::string> completed;
    std::shared_ptr<platform::SoundChannel> started;
    auto first = s->play();
    auto second = s->play();
    auto third = s->play();
    first->addEventListener(Event::SOUND_COMPLETE, [&](const Event&) {
        completed.push_back("first");
        second->stop();  // ended too, but is stopped before its turn
        started = s->play();
    });
    second->addEventListener(Event::SOUND_COMPLETE, [&](const Event&) { completed.push_back("second"); });
    third->addEventListener(Event::SOUND_COMPLETE, [&](const Event&) { completed.push_back("third"); });
    support::HeadlessPlatform::advance(26);
    EXPECT_EQ(completed, (std::vector<std::string>{"first", "third"}));
    ASSERT_TRUE(started);
    EXPECT_TRUE(started->playing()) << "started by a completion: not polled before its time";
}

TEST_F(SoundTest, StoppedChannelKeepsItsPositionAndBusyMixerRefuses) {
    auto s = loadTone();
    auto channel = s->play();
    bool completed = false;
    channel->addEventListener(Event::SOUND_COMPLETE, [&](const Event&) { completed = true; });
    support::HeadlessPlatform::advance(5);
    channel->stop();
    support::HeadlessPlatform::advance(30);
    EXPECT_FALSE(completed);
    EXPECT_EQ(channel->position(), 50);

    std::vector<std::shared_ptr<platform::SoundChannel>> all;
    while (auto c = s->play()) {
        all.push_back(c);
        ASSERT_LE(all.size(), 64u);
    }
    EXPECT_EQ(all.size(), 32u);  // every mixer channel busy: no channel
    all.front()->stop();
    EXPECT_TRUE(s->play());
}

TEST_F(SoundTest, ASoundReadBeforeAResetPlaysAfterIt) {
    auto s = loadTone();
    Lib::reset();  // closes the sound device with the rest of the platform
    auto channel = s->play();
    ASSERT_TRUE(channel);
    EXPECT_TRUE(channel->playing());
    EXPECT_NEAR(s->length(), kToneMs, 1);
    support::HeadlessPlatform::advance(30);
    EXPECT_FALSE(channel->playing());
}
