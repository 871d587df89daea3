/*
 * Wraps the platform channel of one sound and works out its volume afresh on each tick.
 * Machine::internalCycle calls updateAll, which updates the listed channels; a sound that runs out
 * reaches complete instead, which starts the next round or ends the channel. Two kinds of fade
 * exist: fadeIn and fadeOut are lengths measured against the platform position, while fadingIn and
 * fadingOut are percentages moved on by ticks. The first kind takes precedence in update. Both
 * ways of finishing meet in end, which takes the channel off the list.
 */
#include "qor/audio/Channel.h"

#include <algorithm>
#include <utility>

#include "core/StaticReset.h"
#include "platform/Event.h"
#include "qor/Machine.h"
#include "qor/audio/GameSound.h"
#include "qor/game/Entity.h"
#include "qor/tools/Interpolation.h"

namespace qor::audio {

using tools::Interpolation;

core::WalkList<Channel::Ptr> Channel::allChannels;

Channel::Ptr Channel::create(std::shared_ptr<GameSound> sound, std::shared_ptr<platform::SoundChannel> platformChannel,
                             bool loop, double fade) {
    auto channel = std::make_shared<Channel>();
    channel->construct(std::move(sound), std::move(platformChannel), loop, fade);
    return channel;
}

void Channel::construct(std::shared_ptr<GameSound> sound, std::shared_ptr<platform::SoundChannel> platformChannel,
                        bool loop, double fade) {
    _playing = true;
    chanStart = fadeIn = fadeOut = fadeOutTime = 0;
    fullVolumeSet = false;
    looping = false;
    currentVolume = prevVolume = 1;
    _remove = false;
    if (platformChannel) {
        chanStart = platformChannel->position();
        chan = std::move(platformChannel);
        listen();
    } else {
        _playing = false;
    }
    fadeIn = fade;
    looping = loop;
    gs = std::move(sound);
    // A channel with a sound but no platform channel is listed too; updateAll sweeps it out.
    if (gs) allChannels.push_back(self<Channel>());
}

void Channel::listen() {
    // The platform channel holds this listener and is itself held by the Channel, so a shared
    // pointer here would make a cycle that keeps both alive.
    std::weak_ptr<Channel> weak = self<Channel>();
    chan->addEventListener(platform::Event::SOUND_COMPLETE, [weak](const platform::Event&) {
        if (auto channel = weak.lock()) channel->complete();
    });
}

void Channel::tieTo(const std::shared_ptr<game::Entity>& entity) {
    tiedObject = entity;
    // An expired weak pointer looks like one never set. The flag tells a sound that was never
    // tied, which plays on, from one whose entity is gone, which must end.
    tied_ = entity != nullptr;
}

void Channel::applyTransform(double volume, double panning) {
    chan->setSoundTransform(platform::SoundTransform{volume, panning});
}

void Channel::setVolume(double volume) {
    if (!chan) return;
    // While muted the new value is only kept in prevVolume; vol reads currentVolume, which stays
    // as it was.
    if (GameSound::globalMute) prevVolume = volume;
    else currentVolume = volume;
    applyTransform(vol() * fadingOutVolume(), 0);
}

// Zero means no fade, which is why a fade is started by setting 1. With fadingOut at 20 and
// fadingIn at 50 the factor is 0.8 * 0.5 = 0.4.
double Channel::fadingOutVolume() const {
    double factor = 1;
    if (fadingOut > 0) factor *= 1 - fadingOut / 100.0;
    if (fadingIn > 0) factor *= fadingIn / 100.0;
    return factor;
}

// A position fade-out counts as no longer playing from its first moment, but a tick fade still
// counts as playing. AudioScene relies on the latter to hold a looping track back until the old
// one has ended.
bool Channel::playing() const { return fadeOut != 0 ? false : _playing; }

double Channel::vol() const {
    // The sound is silenced, not stopped, so its position runs on while the game is inactive or
    // the scene is covered.
    if (!Machine::singleton || !Machine::singleton->active || covered_) return 0;
    if (!gs) return 1;
    return currentVolume * gs->eqVolume * (gs->isMusic ? GameSound::globalMusicVolume : GameSound::globalSoundVolume);
}

double Channel::position() const { return chan ? chan->position() : 0; }

void Channel::update() {
    if (!chan) return;
    const Tie now = tie();
    if (now == Tie::Ended) {
        stop();
        return;
    }
    // Set before the volumes below, because vol reads it.
    covered_ = now == Tie::Covered;
    if (fadingIn > 0) {
        fadingIn += TICK_FADE_STEP;
        if (fadingIn >= 100) fadingIn = 0;
    }
    if (fadingOut > 0) {
        fadingOut += TICK_FADE_STEP;
        if (fadingOut >= 100) {
            stop();
            return;
        }
    }
    const double p = chan->position();
    if (fadeIn != 0 || fadeOut != 0) {
        // With chanStart 1000 and fadeIn 200 the fade-in lasts until position 1200. A fade-out
        // begun before then multiplies with it, so the volume does not jump.
        if (p - chanStart < fadeIn || fadeOut != 0) {
            const double in = fadeIn == 0 ? 1 : Interpolation::linearInterpolateLock(0, 1, Interpolation::fromTo(p, chanStart, chanStart + fadeIn));
            const double out = fadeOut == 0 ? 1 : 1 - Interpolation::linearInterpolateLock(0, 1, Interpolation::fromTo(p, fadeOutTime, fadeOutTime + fadeOut));
            applyTransform(in * out * vol(), pan());
        } else {
            fullVolumeSet = true;
            applyTransform(vol(), pan());
        }
    } else {
        applyTransform(vol() * fadingOutVolume(), 0);
    }
    // With fadeOutTime 3000 and fadeOut 500 the channel stops at the first tick that finds the
    // position past 3500.
    if (fadeOut != 0 && fadeOutTime + fadeOut < p) stop();
}

Channel::Tie Channel::tie() const {
    if (!tied_) return Tie::Heard;
    const auto entity = tiedObject.lock();
    if (!entity || entity->_removed) return Tie::Ended;
    const auto scene = entity->getScene();
    if (!scene) return Tie::Ended;
    if (scene == Machine::currentlyUpdatingScene) return Tie::Heard;
    // Another scene runs over the entity's own, which waits below it on the stack.
    const auto& machine = Machine::singleton;
    // A scene still on the stack may come back, so its sounds are kept; those of a scene that has
    // left the stack end.
    if (machine && std::find(machine->scenes.begin(), machine->scenes.end(), scene) != machine->scenes.end())
        return Tie::Covered;
    return Tie::Ended;
}

void Channel::stop(double fade) {
    if (!chan) return;
    // A fade is only noted here; update lowers the volume and stops the channel once the fade is
    // over.
    if (fade != 0) {
        fadeOutTime = chan->position();
        fadeOut = fade;
        return;
    }
    // The listener goes first, so that a completion event raised by the stop cannot reach complete
    // and start another round.
    chan->removeEventListeners(platform::Event::SOUND_COMPLETE);
    chan->stop();
    end();
}

void Channel::end() {
    _playing = false;
    tiedObject.reset();
    tied_ = false;
    covered_ = false;
    _remove = true;
    auto keep = self<Channel>();  // the list may hold the last reference
    allChannels.removeAll(keep);
}

void Channel::complete() {
    if (!chan || !_playing) return;
    chan->removeEventListeners(platform::Event::SOUND_COMPLETE);
    chan->stop();
    const double length = chan->position();
    // The next round counts its position from 0 again, so both starting points move back by the
    // round just played. A fade-out of 500 begun at 2800 in a round of 3000 gets fadeOutTime -200
    // and so ends after position 300 of the next round.
    chanStart -= length;
    fadeOutTime -= length;
    if (!looping) {
        end();
        return;
    }
    auto restarted = gs && gs->s ? gs->s->play(0, 0, platform::SoundTransform{vol(), pan()}) : nullptr;
    if (!restarted) {
        // No platform channel for the next round: the loop ends here rather than staying
        // listed and silent for ever.
        chan = nullptr;
        end();
        return;
    }
    chan = std::move(restarted);
    listen();
}

void Channel::updateAll() {
    // An update may end its channel and so take it off this list during the walk.
    allChannels.walk([](const Ptr& channel) { channel->update(); });
    allChannels.removeIf([](const Ptr& channel) { return !channel->chan; });
}

void Channel::reset() {
    // The platform channels are stopped directly, since end would remove entries from the list
    // while this loop runs over it.
    for (const auto& c : allChannels)
        if (c->chan) {
            c->chan->removeEventListeners(platform::Event::SOUND_COMPLETE);
            c->chan->stop();
        }
    allChannels.clear();
}
CORE_RESET(Channel::reset);

CORE_REGISTER(Channel) {
    b.field("_playing", &Channel::_playing);
    b.field("chanStart", &Channel::chanStart);
    b.field("fadeIn", &Channel::fadeIn);
    b.field("fadeOut", &Channel::fadeOut);
    b.field("fadeOutTime", &Channel::fadeOutTime);
    b.field("fullVolumeSet", &Channel::fullVolumeSet);
    b.field("_pan", &Channel::_pan);
    b.field("looping", &Channel::looping);
    b.field("gs", &Channel::gs);
    b.field("currentVolume", &Channel::currentVolume);
    b.field("prevVolume", &Channel::prevVolume);
    b.field("_remove", &Channel::_remove);
    b.field("tiedObject", &Channel::tiedObject);
    b.field("fadingOut", &Channel::fadingOut);
    b.field("fadingIn", &Channel::fadingIn);
}

}  // namespace qor::audio
