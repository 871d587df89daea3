/*
 * Loads sounds and music, keeps them registered by file name, and starts playings of them as
 * channels. A sound begins loading when it is constructed; platform events and the per-tick update
 * then finish, restart or give up that load. A play passes the checks for failure, saturation and
 * delay before it reaches the platform, and its volume starts from the shared global settings.
 * Muting works on the channels already playing as well as on new ones, so it has to go through
 * setGlobalMute. The lookup helpers put paths into their final form first, because that form is
 * the registry key.
 */
#include "qor/audio/GameSound.h"

#include <cmath>

#include "core/PlainRandom.h"
#include "core/StaticReset.h"
#include "core/Trace.h"
#include "platform/Event.h"
#include "platform/Lib.h"
#include "qor/Config.h"
#include "qor/Machine.h"
#include "qor/audio/Channel.h"
#include "qor/game/Scene.h"

namespace qor::audio {

double GameSound::globalSoundVolume = 1;
double GameSound::globalMusicVolume = 1;
bool GameSound::globalMute = false;
// Holds every sound constructed, while the hash keeps just the newest for each file name: two
// creates with one name leave two entries here and one there.
std::vector<GameSound::Ptr> GameSound::allSounds;
std::unordered_map<std::string, GameSound::Ptr> GameSound::allSoundsHash;

GameSound::Ptr GameSound::create(const std::string& fileName, double eqVolume, int minDelay, bool isMusic) {
    auto sound = std::make_shared<GameSound>();
    sound->construct(fileName, eqVolume, minDelay, isMusic);
    return sound;
}

// Needs the object to be owned by a shared pointer already, since load and both registries take
// self. The delay is raised to at least 5 ticks: with 0 passed, a play at tick 10 blocks the sound
// through tick 14 in that scene, and tick 15 is free again.
void GameSound::construct(const std::string& name, double volume, int delay, bool music) {
    lastPlayedScene = -1;
    fileName = name;
    eqVolume = volume;
    minDelay = delay < 5 ? 5 : delay;
    isMusic = music;
    load();
    maxChannels = 4;
    lastPlayed = -100;
    allSounds.push_back(self<GameSound>());
    allSoundsHash[fileName] = self<GameSound>();
}

// The relation runs one way: it looks through this sound's associated list and does not consult
// the other's.
bool GameSound::soundEquivilant(const GameSound& other) const {
    if (&other == this) return true;
    if (!associatedSounds) return false;
    for (const auto& s : *associatedSounds)
        if (s.get() == &other) return true;
    return false;
}

// Channels of associated sounds count toward the limit too, so with a limit of 4, two of this
// sound and two of an associated one refuse the next play. A limit of zero or less means no limit.
bool GameSound::channelsSaturated() const {
    if (maxChannels <= 0) return false;
    int count = 0;
    for (const auto& c : Channel::allChannels)
        if (c->gs && soundEquivilant(*c->gs)) ++count;
    return count >= maxChannels;
}

// Does nothing while a load is running, so a restart must clear the loading flag first, as reload
// does.
void GameSound::load() {
    if (loading) return;
    const std::string path = Config::dataPrefix + fileName;
    stream = platform::URLRequest(path);
    if (s)  // a restarted load: the old sound object reports nothing more
        for (const char* type : {platform::Event::COMPLETE, platform::Event::IO_ERROR, platform::Event::PROGRESS})
            s->removeEventListeners(type);
    s = platform::Sound::create();
    CORE_TRACE("loading: " + path);
    CORE_TRACE((isMusic ? "Loading msuic: " : "Loading sound: ") + path);
    s->load(stream);
    // The listeners hold the sound weakly because the sound owns the object they are attached to;
    // a strong pointer here would keep both alive for good.
    std::weak_ptr<GameSound> weak = self<GameSound>();
    s->addEventListener(platform::Event::COMPLETE, [weak](const platform::Event&) {
        if (auto sound = weak.lock()) sound->loadComplete();
    });
    s->addEventListener(platform::Event::IO_ERROR, [weak](const platform::Event&) {
        if (auto sound = weak.lock()) sound->loadFailed();
    });
    s->addEventListener(platform::Event::PROGRESS, [weak](const platform::Event&) {
        if (auto sound = weak.lock()) sound->loadProgress();
    });
    loading = true;
}

// Restarts a load that began to arrive and then stopped. With the last progress at 12000 ms, 17000
// is still accepted and 17001 reloads. Before the first progress event the time is 0 and no stall
// is seen; it is set back to 0 here so that the new load isn't judged by the old one's time.
void GameSound::update() {
    if (loading && lastLoadProgress != 0 && platform::Lib::getTimer() - lastLoadProgress > STALL_MS) {
        lastLoadProgress = 0;
        reload();
    }
}

void GameSound::loadProgress() { lastLoadProgress = platform::Lib::getTimer(); }

void GameSound::reload() {
    loading = false;
    load();
}

// Failures one and two start the load again and the third gives up. A completed load sets the
// count back to zero, and restarts after a stall don't add to it.
void GameSound::loadFailed() {
    // A file that cannot be read will not become readable by asking again every tick.
    if (++loadFailures >= MAX_LOAD_FAILURES) {
        CORE_TRACE("giving up on sound: " + fileName);
        doNothing();
        return;
    }
    reload();
}

void GameSound::doNothing() {
    error = true;
    loading = false;
}

void GameSound::loadComplete() {
    loading = false;
    loadFailures = 0;
}

// The first call puts this sound in the list before the new one, so a random pick can draw from
// all of them by index.
void GameSound::addAlternate(const Ptr& sound) {
    if (!alternates) alternates = std::make_shared<std::vector<Ptr>>(1, self<GameSound>());
    alternates->push_back(sound);
}

// Without alternates the index is ignored and the sound plays normally; with them, an index
// outside the list gives an empty channel.
std::shared_ptr<Channel> GameSound::playSpecific(int index) {
    if (!alternates) return play();
    if (index < 0 || static_cast<std::size_t>(index) >= alternates->size()) return refused();
    return (*alternates)[static_cast<std::size_t>(index)]->play(false, 0, 0, 0, true);
}

std::shared_ptr<Channel> GameSound::refused() const { return Channel::create(); }

std::shared_ptr<Channel> GameSound::play(bool looping, double unused, double fadeIn, double pan, bool pick) {
    if (error) return refused();
    if (channelsSaturated() || !s) return refused();
    const auto& scene = Machine::currentScene;
    const int ticks = scene ? scene->ticks : 0;
    const int sceneId = scene ? scene->id : 0;
    // Ticks are read from the current scene, so the difference is used just when the last play was
    // in the same scene. The starting scene of -1 keeps the delay from holding back a first play
    // in a scene with another id.
    if (ticks - lastPlayed < minDelay && lastPlayedScene == sceneId) return refused();
    lastPlayedScene = sceneId;
    lastPlayed = ticks;

    if (alternates && pick) {
        // The draw is scaled to the list: with three entries, 0.5 gives 1.5, rounded down to index
        // 1.
        const auto count = alternates->size();
        // A draw of exactly 1 would pick one past the end.
        auto index = static_cast<std::size_t>(std::floor(core::PlainRandom::next() * static_cast<double>(count)));
        if (index >= count) index = count - 1;
        return (*alternates)[index]->play(looping, unused, fadeIn, pan, true);
    }

    platform::SoundTransform transform;
    // A fade-in has to begin silent, or the sound would be heard at full strength before the fade
    // takes hold. Otherwise an equalising volume of 0.8 under a global volume of 0.5 starts at
    // 0.4.
    transform.volume = fadeIn != 0 ? 0 : eqVolume * (isMusic ? globalMusicVolume : globalSoundVolume);
    transform.pan = pan;
    auto platformChannel = s->play(0, 0, transform);
    if (!platformChannel) return refused();
    // Names just the latest playing; each new one replaces it.
    sc = platformChannel;

    auto channel = Channel::create(self<GameSound>(), platformChannel, looping, fadeIn);
    // A channel started under mute must carry its real volume in prevVolume, since unmuting
    // restores from there.
    if (globalMute) {
        channel->prevVolume = channel->currentVolume;
        channel->currentVolume = 0;
    } else {
        channel->currentVolume = channel->prevVolume;
    }
    channel->_pan = pan;
    return channel;
}

void GameSound::setGlobalMute(bool mute) {
    // Without this test a second mute would save the 0 set by the first as prevVolume, and
    // unmuting would leave those channels silent.
    if (globalMute == mute) return;
    globalMute = mute;
    for (const auto& c : Channel::allChannels) {
        if (mute) {
            c->prevVolume = c->currentVolume;
            c->currentVolume = 0;
        } else {
            c->currentVolume = c->prevVolume;
        }
    }
}

// Replaces every ".mp3" in the path, wherever it stands, in one pass, so inserted text is not
// searched again. With ".ogg" set, "sounds/hit.mp3" becomes "sounds/hit.ogg"; a path without
// ".mp3" comes back unchanged.
std::string GameSound::modifyPath(const std::string& path, const std::string&) {
    static const std::string mp3 = ".mp3";
    std::string out;
    out.reserve(path.size());
    for (std::size_t i = 0; i < path.size();) {
        if (path.compare(i, mp3.size(), mp3) == 0) {
            out += Config::soundExtension;
            i += mp3.size();
        } else {
            out += path[i++];
        }
    }
    return out;
}

GameSound::Ptr GameSound::get(const std::string& path, const std::string& folder) {
    const std::string name = modifyPath(path, folder);
    auto it = allSoundsHash.find(name);
    return it != allSoundsHash.end() ? it->second : create(name);
}

// Whichever lookup names a file first decides whether it counts as music: a sound already
// registered is returned with its isMusic as it was.
GameSound::Ptr GameSound::getMusic(const std::string& path, const std::string& folder) {
    const std::string name = modifyPath(path, folder);
    auto it = allSoundsHash.find(name);
    return it != allSoundsHash.end() ? it->second : create(name, 1, 0, true);
}

std::shared_ptr<Channel> GameSound::playSound(const std::string& path, double volume) {
    return playSoundNoExt(modifyPath(path), volume);
}

// The path must already have its final extension, because it is looked up as it stands.
std::shared_ptr<Channel> GameSound::playSoundNoExt(const std::string& path, double volume) {
    auto it = allSoundsHash.find(path);
    if (it == allSoundsHash.end()) {
        create(path);  // starts loading; this first request stays silent
        return Channel::create();
    }
    const auto& sound = it->second;
    if (sound->channelsSaturated()) return Channel::create();
    auto channel = sound->play();
    channel->setVolume(volume);
    return channel;
}

GameSound::Ptr GameSound::forEmbed(const std::string& fileName, double eqVolume, int minDelay) {
    return create(fileName, eqVolume, minDelay);
}

// An empty list gives null, so callers must test for it. One name gives a plain sound without
// alternates.
GameSound::Ptr GameSound::forEmbedArray(const std::vector<std::string>& fileNames, double eqVolume, int minDelay) {
    if (fileNames.empty()) return nullptr;
    auto first = forEmbed(fileNames[0], eqVolume);
    for (std::size_t i = 1; i < fileNames.size(); ++i) first->addAlternate(forEmbed(fileNames[i], eqVolume, minDelay));
    return first;
}

void GameSound::reset() {
    // Sounds still held elsewhere outlive the registry, so their load listeners are taken off
    // first; a late event then can't restart a load.
    for (const auto& sound : allSounds) {
        if (sound->s)
            for (const char* type : {platform::Event::COMPLETE, platform::Event::IO_ERROR, platform::Event::PROGRESS})
                sound->s->removeEventListeners(type);
        sound->alternates = nullptr;  // holds the sound itself
        sound->associatedSounds = nullptr;
    }
    allSounds.clear();
    allSoundsHash.clear();
    globalSoundVolume = globalMusicVolume = 1;
    globalMute = false;
}
CORE_RESET(GameSound::reset);

CORE_REGISTER(GameSound) {
    b.field("eqVolume", &GameSound::eqVolume);
    b.field("lastPlayedScene", &GameSound::lastPlayedScene);
    b.field("lastPlayed", &GameSound::lastPlayed);
    b.field("minDelay", &GameSound::minDelay);
    b.field("isMusic", &GameSound::isMusic);
    b.field("maxChannels", &GameSound::maxChannels);
    b.field("loading", &GameSound::loading);
    b.field("error", &GameSound::error);
    b.field("lastLoadProgress", &GameSound::lastLoadProgress);
    b.field("fileName", &GameSound::fileName);
    b.staticField("globalSoundVolume", &GameSound::globalSoundVolume);
    b.staticField("globalMusicVolume", &GameSound::globalMusicVolume);
    // Exposed as a property so that a write runs setGlobalMute and adjusts the playing channels,
    // which a plain field would not do.
    b.property(
        "globalMute", +[](const GameSound&) { return GameSound::globalMute; },
        +[](GameSound&, bool v) { GameSound::setGlobalMute(v); });
}

}  // namespace qor::audio
