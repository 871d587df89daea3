#pragma once
// One window frame as a list of batches of textured triangles, recorded while the game draws
// and drawn only once the frame is complete. Its digest is known before a pixel is drawn, so a
// frame that shows what the window shows already costs no drawing at all; and the list can be
// drawn again at will, into the window or into a texture that a screenshot reads.

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "platform/FrameDigest.h"

struct SDL_Color;
struct SDL_Renderer;
struct SDL_Texture;

namespace platform {

class BitmapData;

class FrameList {
public:
    struct Clip {
        int x = 0, y = 0, width = 0, height = 0;
        bool on = false;
    };
    // The arrays of one batch as the renderer takes them: x, y and u, v pairs as floats, one
    // colour per vertex (bytes red, green, blue, alpha) and three indices per triangle (none:
    // the vertices in order).
    struct Geometry {
        std::span<const float> xy;
        std::span<const float> uv;
        std::span<const std::uint32_t> colors;
        std::span<const int> indices;
    };
    struct Batch {
        std::shared_ptr<BitmapData> bitmap;
        int blendMode = 0;
        bool smooth = false;
        Clip clip;
        std::size_t firstVertex = 0, vertexCount = 0;
        std::size_t firstIndex = 0, indexCount = 0;
        bool indexed = false;
        std::uint64_t digest = 0;  // of this batch alone
    };

    // A new frame on the background colour (0xRRGGBB).
    void restart(std::uint32_t background);
    void add(const std::shared_ptr<BitmapData>& bitmap, int blendMode, bool smooth, const Clip& clip,
             const Geometry& geometry);

    std::uint32_t background() const { return background_; }
    std::uint64_t digest() const { return digest_.value(); }
    bool empty() const { return batches_.empty(); }
    const std::vector<Batch>& batches() const { return batches_; }
    Geometry geometry(const Batch& batch) const;
    void swap(FrameList& other) noexcept;
    // Leaves out the batches flagged (one flag a batch), the digest then that of the rest.
    void drop(const std::vector<std::uint8_t>& flags);
    // Gives every corner of the batch this alpha, their colours kept; the batch and the frame
    // are digested as if the batch had come so.
    void setAlpha(std::size_t batch, std::uint8_t alpha);

    // One vertex of a batch, in the frame and in the texture.
    struct Corner {
        double x, y, u, v;
    };
    static Corner corner(const Geometry& geometry, int vertex);
    // How far a quad's corners may stray from a parallelogram, in pixels and in texture units.
    static constexpr double FLAT = 1e-3;
    static constexpr double FLAT_UV = 1e-6;
    // Whether the six indices from `index` draw a quad as the engine's sprites come: two
    // triangles over four corners n, n + 1, n + 2, n + 3 (n, n + 1, n + 3 and n, n + 3, n + 2).
    static bool isQuad(const Geometry& geometry, std::size_t index);
    // Draws one batch's triangles with the renderer as it stands (target, viewport, scale);
    // false when the renderer refused them. Headless drawing goes through it at once. A shade
    // under 255 darkens the batch's colours by that much (times shade / 255), its alpha kept.
    static bool draw(SDL_Renderer* renderer, BitmapData& bitmap, int blendMode, bool smooth, const Clip& clip,
                     const Geometry& geometry, std::uint8_t shade = 255);

    // A colour 0xAARRGGBB with its red, green and blue times shade / 255, its alpha kept.
    static std::uint32_t darker(std::uint32_t argb, std::uint8_t shade);

    // Gives the texture this SDL_ScaleMode for the draws to come, the draws queued before
    // keeping the one they were given.
    static void useScaleMode(SDL_Renderer* renderer, SDL_Texture* texture, int mode);

private:
    static std::uint64_t digestOf(const BitmapData& bitmap, int blendMode, bool smooth, const Clip& clip,
                                  const Geometry& geometry);
    // A picture of one colour blended normally, drawn in a window as flat colour (see
    // BitmapData::solidColour).
    static bool drawSolid(SDL_Renderer* renderer, std::uint32_t argb, const Clip& clip, const Geometry& geometry,
                          std::uint8_t shade);
    // The batch's corner colours darkened by the shade, in a list kept for the next draw.
    static const SDL_Color* shaded(std::span<const std::uint32_t> colors, std::uint8_t shade);
    // Calls draw() within the clip, when it is on.
    template <class Draw> static bool clipped(SDL_Renderer* renderer, const Clip& clip, Draw draw);

    std::uint32_t background_ = 0;
    FrameDigest digest_;
    std::vector<Batch> batches_;
    // Every batch's arrays, one after the other: kept between frames, so a warmed-up frame
    // allocates nothing.
    std::vector<float> xy_, uv_;
    std::vector<std::uint32_t> colors_;
    std::vector<int> indices_;
};

}  // namespace platform
