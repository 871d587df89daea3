#pragma once
// Pictures decoded on worker threads: a PNG file (or its bytes) is read and decoded by libpng
// straight into the buffer that becomes the bitmap's pixels, and its cover grid is made from
// them, away from the game's thread; the game's thread takes the finished picture when it
// wants it and makes it a bitmap (and its texture) there, the only thread that may. A job
// may also run a step of its own on the decoded pixels (the engine makes its hit masks so).
//
// take() never fails to give the picture: a job no worker has started is decoded there and
// then, and one under way is waited for. So a caller that must have the picture now (a
// headless run, which must draw the same frames whatever the workers' speed) has it now.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace platform {

class BitmapData;

class PictureDecoder {
public:
    struct Job;
    using Ticket = std::shared_ptr<Job>;
    // Runs on a worker thread with the decoded pixels (0xAARRGGBB, rows of `width`): it must
    // touch nothing but what it owns.
    using PixelStep = std::function<void(const std::uint32_t* pixels, int width, int height)>;

    // The most worker threads: the game's own thread and the renderer's want the rest.
    static constexpr unsigned MOST_WORKERS = 3;

    // A picture file, by the path it is read from as it is (resolve it first), or its bytes.
    // With `texture`, the picture becomes a texture as soon as it is taken: where the renderer
    // draws in software, the worker makes the texture's memory ready too (TextureMemory).
    static Ticket decodeFile(std::string path, PixelStep step = nullptr, bool texture = false);
    static Ticket decodeBytes(std::shared_ptr<const std::vector<std::uint8_t>> bytes, PixelStep step = nullptr,
                              bool texture = false);
    // Whether the picture is decoded (take() then costs no decoding).
    static bool done(const Ticket& ticket);
    // The bitmap, decoding or waiting for it first when it is not done; null when the picture
    // cannot be read, with the reason in BitmapData::lastError(). A ticket is taken once.
    static std::shared_ptr<BitmapData> take(const Ticket& ticket);
    // Puts a job that waits for a worker at the head of the queue.
    static void hurry(const Ticket& ticket);

    // Stops the workers and forgets every job (the program's end, and tests).
    static void reset();
};

}  // namespace platform
