/*
 * Keeps one wanted track and one sounding channel, which may belong to different tracks while a
 * change is under way. setMusic records the new track and starts the old channel's fade; update
 * later puts the new channel in its place. musicChannelMusic tells whether the present channel
 * already belongs to the wanted track.
 */
#include "qor/audio/AudioScene.h"

#include "core/StaticReset.h"
#include "qor/Config.h"
#include "qor/audio/Channel.h"
#include "qor/audio/GameSound.h"

namespace qor::audio {

std::shared_ptr<AudioScene> AudioScene::singleton;
CORE_RESET(AudioScene::reset);

std::shared_ptr<AudioScene> AudioScene::getSingleton() {
    if (!singleton) singleton = std::make_shared<AudioScene>();
    return singleton;
}

bool AudioScene::isMusicPlaying(const std::string& name) const { return currentMusicName == name; }

bool AudioScene::isMusicFinished(const std::string& name) const {
    if (!isMusicPlaying(name)) return true;
    if (!music) return true;
    if (ticks < START_TICKS && !musicChannel) return false;
    return !musicChannel || musicChannel->_remove;
}

void AudioScene::setMusic(const std::string& name, bool looping) {
    // Asking for the same track again, even on every tick, neither restarts it nor sets ticks
    // back.
    if (name == currentMusicName) return;
    musicLooping = looping;
    currentMusicName = name;
    if (musicChannel) musicChannel->fadingOut = 1;
    ticks = 0;
    music = GameSound::getMusic(name);
    music->eqVolume = Config::musicVolume;
    music->isMusic = true;
}

void AudioScene::stopMusic() {
    // With the channel gone shouldForcePlay answers true, so it is the null music that keeps
    // update from starting the track again.
    music = nullptr;
    if (musicChannel) {
        musicChannel->stop();
        musicChannel = nullptr;
    }
}

bool AudioScene::shouldForcePlay() const {
    if (!musicChannel) return true;
    return !musicChannel->playing() && musicLooping;
}

// The 100th update also comes when the wanted track is already sounding, and must then leave its
// channel alone.
bool AudioScene::canPlay() const {
    if (musicChannelMusic != music) return true;
    return musicChannel && !musicChannel->playing();
}

void AudioScene::update() {
    ticks += 1;
    if ((ticks == START_TICKS || shouldForcePlay()) && music && canPlay()) {
        if (musicChannel) musicChannel->stop();
        musicChannelMusic = music;
        // A fade-in of 1 ms starts the platform channel silent; the tick fade takes over.
        musicChannel = music->play(musicLooping, 0, 1);
        // Channel::update passes over the tick fades while fadeIn is not zero, so without this
        // fadingIn would have no effect.
        musicChannel->fadeIn = 0;
        musicChannel->fadingIn = 1;
    }
}

CORE_REGISTER(AudioScene) {
    b.field("music", &AudioScene::music);
    b.field("musicLooping", &AudioScene::musicLooping);
    b.field("musicChannel", &AudioScene::musicChannel);
    b.field("musicChannelMusic", &AudioScene::musicChannelMusic);
    b.field("currentMusicName", &AudioScene::currentMusicName);
    b.field("ticks", &AudioScene::ticks);
}

}  // namespace qor::audio
