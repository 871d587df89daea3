/*
 * Turns an Ogg Vorbis file held in memory into 16-bit samples in the device's format, one buffer
 * at a time. After open, start seeks and sets the loops; then each fill pulls samples from decode,
 * by way of convert when the file's rate or channel count differs from the device's. The mixer's
 * effect calls fill and nothing here locks, so start has to come before the stream is handed to
 * the mixer.
 */
#include "platform/SoundStream.h"

#include <SDL.h>

#define OV_EXCLUDE_STATIC_CALLBACKS
#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>

namespace platform {

namespace {

constexpr int BIG_ENDIAN_SAMPLES = SDL_BYTEORDER == SDL_BIG_ENDIAN ? 1 : 0;
constexpr int SAMPLE_BYTES = 2;
// A broken file may report one gap after another; past this many in a row it is over.
constexpr int MAX_HOLES = 64;
// How much is decoded for the converter at a time: a few milliseconds of sound.
constexpr int DECODE_AHEAD = 4096;

// The decoder reads the file from memory through these.
std::size_t readSource(void* out, std::size_t size, std::size_t count, void* source) {
    auto& s = *static_cast<SoundStream::Source*>(source);
    if (size == 0) return 0;
    // Only whole items are copied. seekSource keeps the position within the file, so the
    // subtraction cannot wrap.
    const std::size_t items = std::min(count, (s.bytes->size() - s.at) / size);
    std::memcpy(out, s.bytes->data() + s.at, items * size);
    s.at += items * size;
    return items;
}

int seekSource(void* source, ogg_int64_t offset, int whence) {
    auto& s = *static_cast<SoundStream::Source*>(source);
    const auto size = static_cast<ogg_int64_t>(s.bytes->size());
    ogg_int64_t to = offset;
    if (whence == SEEK_CUR) to += static_cast<ogg_int64_t>(s.at);
    else if (whence == SEEK_END) to += size;
    // Standing just past the last byte is allowed, since libvorbisfile seeks there to learn the
    // file's size.
    if (to < 0 || to > size) return -1;
    s.at = static_cast<std::size_t>(to);
    return 0;
}

long tellSource(void* source) { return static_cast<long>(static_cast<SoundStream::Source*>(source)->at); }

// No close callback: the bytes are held by Source's own pointer.
constexpr ov_callbacks FROM_MEMORY{readSource, seekSource, nullptr, tellSource};

// Opens `file` on `source`; the file's rate, channels and length go to `info`.
bool openFile(OggVorbis_File& file, SoundStream::Source& source, SoundStream::Info& info) {
    // The decoder keeps this pointer to source, so source must not move until ov_clear.
    if (ov_open_callbacks(&source, &file, nullptr, 0, FROM_MEMORY) != 0) return false;
    const vorbis_info* vi = ov_info(&file, -1);
    const ogg_int64_t frames = ov_pcm_total(&file, -1);
    if (!vi || vi->rate <= 0 || vi->channels <= 0 || frames < 0) {
        // Callers clear the file only after a true result, so a rejected one is cleared here.
        ov_clear(&file);
        return false;
    }
    info.rate = static_cast<int>(vi->rate);
    info.channels = vi->channels;
    info.frames = frames;
    return true;
}

}  // namespace

bool SoundStream::probe(const std::vector<std::uint8_t>& bytes, Info& info) {
    // The bytes are only read while they are probed: a pointer that owns nothing.
    Source source{Bytes(Bytes(), &bytes)};
    OggVorbis_File file;
    if (!openFile(file, source, info)) return false;
    ov_clear(&file);
    return true;
}

std::unique_ptr<SoundStream> SoundStream::open(Bytes bytes, int deviceRate, int deviceChannels) {
    std::unique_ptr<SoundStream> s(new SoundStream());
    s->source_.bytes = std::move(bytes);
    s->file_ = std::make_unique<OggVorbis_File>();
    if (!s->source_.bytes || !openFile(*s->file_, s->source_, s->info_)) return nullptr;
    // Set only now, so the destructor does not clear a file that failed to open.
    s->fileOpen_ = true;
    if (s->info_.rate != deviceRate || s->info_.channels != deviceChannels) {
        s->converter_ = SDL_NewAudioStream(AUDIO_S16SYS, static_cast<Uint8>(s->info_.channels), s->info_.rate,
                                           AUDIO_S16SYS, static_cast<Uint8>(deviceChannels), deviceRate);
        if (!s->converter_) return nullptr;
        s->decoded_.resize(DECODE_AHEAD);
    }
    return s;
}

SoundStream::~SoundStream() {
    if (converter_) SDL_FreeAudioStream(converter_);
    if (fileOpen_) ov_clear(file_.get());
}

bool SoundStream::start(double startMs, int loops) {
    const double ms = std::isfinite(startMs) ? std::max(startMs, 0.0) : 0.0;
    // At 44100 Hz, 1500 ms is frame 66150; a start past the end is held to the file's length.
    startFrame_ = std::min(static_cast<std::int64_t>(std::floor(ms * info_.rate / 1000.0)), info_.frames);
    loopsLeft_ = std::max(loops, 0);
    readSinceStart_ = false;
    flushed_ = false;
    ended_ = false;
    // Drops converted samples left from an earlier start.
    if (converter_) SDL_AudioStreamClear(converter_);
    return ov_pcm_seek(file_.get(), startFrame_) == 0;
}

long SoundStream::decode(char* out, int len) {
    int section = 0;
    for (int holes = 0;;) {
        const long n = ov_read(file_.get(), out, len, BIG_ENDIAN_SAMPLES, SAMPLE_BYTES, 1, &section);
        if (n > 0) {
            readSinceStart_ = true;
            return n;
        }
        if (n == OV_HOLE && ++holes < MAX_HOLES) continue;
        // The end: round again from the start position while loops are left.
        if (n == 0 && loopsLeft_ > 0 && readSinceStart_ && ov_pcm_seek(file_.get(), startFrame_) == 0) {
            --loopsLeft_;
            // A round must yield samples before another may follow, so a start at the very end
            // does not spin through the loops.
            readSinceStart_ = false;
            continue;
        }
        return 0;
    }
}

int SoundStream::convert(std::uint8_t* out, int len) {
    int written = 0;
    while (written < len) {
        const int got = SDL_AudioStreamGet(converter_, out + written, len - written);
        if (got < 0) break;
        written += got;
        if (got > 0) continue;
        if (flushed_) break;
        const long n = decode(decoded_.data(), static_cast<int>(decoded_.size()));
        if (n > 0) {
            if (SDL_AudioStreamPut(converter_, decoded_.data(), static_cast<int>(n)) != 0) break;
        } else {
            // The converter holds back some samples; flushing releases them, and the next turns
            // collect them before flushed_ ends the loop.
            SDL_AudioStreamFlush(converter_);
            flushed_ = true;
        }
    }
    return written;
}

void SoundStream::fill(std::uint8_t* out, int len) {
    int written = 0;
    if (!ended_) {
        if (converter_) {
            written = convert(out, len);
        } else {
            while (written < len) {
                const long n = decode(reinterpret_cast<char*>(out + written), len - written);
                if (n <= 0) break;
                written += static_cast<int>(n);
            }
        }
        // A short buffer ends the stream until the next start: with len 4096 and 1000 bytes
        // written, the other 3096 become silence, as do later buffers.
        ended_ = written < len;
    }
    std::memset(out + written, 0, static_cast<std::size_t>(len - written));
}

}  // namespace platform
