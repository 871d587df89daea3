#pragma once
// Keeps a picture of a batch that comes again moved. A ship crossing the battle or the menu
// draws the same triangles further on, and each time the renderer smooths its scaled texture
// over every one of its hull's overlapping pieces. Its picture, drawn once into a texture that
// holds all the pictures, is copied instead, pixel for pixel and only on the cells its
// triangles reach: but only where the copy is what drawing the batch would give, that is where
// the batch stands moved by whole pixels, its corners at the same fraction of a pixel as the
// rasterizer places them. A ship drifting by a third of a pixel a frame is drawn, not copied a
// pixel off. A batch gets a picture once it has come twice, so that one drawn a single time
// takes no room, and the picture is made before the next frame it comes in is drawn.

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "platform/AtlasShelves.h"
#include "platform/CoveredCells.h"
#include "platform/FrameList.h"
#include "platform/IntoTexture.h"
#include "platform/RecentKeys.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace platform {

class MovingBatches {
public:
    using Shape = std::function<FrameList::Geometry(const FrameList::Batch&)>;

    // Smaller pictures cost about as much copied as their batches drawn.
    static constexpr double SMALLEST_AREA = 64.0 * 64.0;
    // All pictures are drawn into one texture of this size (8 MB), made once: textures made
    // and destroyed for each picture leave the renderer holding many times their memory.
    static constexpr int ATLAS_WIDTH = 2048, ATLAS_HEIGHT = 1024;
    // A picture's box is at most this large: one that fills much of the frame costs a copy
    // about as dear as drawing its batch, and would leave little room to the others.
    static constexpr int LARGEST_WIDTH = ATLAS_WIDTH / 2, LARGEST_HEIGHT = ATLAS_HEIGHT / 2;
    // The atlas starts again empty when full, at most once in this many frames: pictures that
    // do not all fit in it are not made anew at every frame.
    static constexpr long RESTART_FRAMES = 60;
    // How many frames back a batch counts as having come before.
    static constexpr int HISTORY = 3;
    // How many frames a picture is looked for unused: a ship that turns away and back finds it.
    static constexpr long UNUSED_FRAMES = 120;
    // The rasterizer places corners to this part of a pixel: a batch's corners are told apart
    // to it, from the whole pixel its first corner stands in.
    static constexpr double SUBPIXEL = 256.0;

    MovingBatches() = default;
    MovingBatches(const MovingBatches&) = delete;
    MovingBatches& operator=(const MovingBatches&) = delete;

    // Copies the batch's picture where the batch stands now; false when the batch is to be
    // drawn: one that adds its colours, is clipped within the frame, is small, or has no
    // picture yet (one that came in the last frames is wanted: prepare() makes it). Only the
    // parts within the region's rectangles are copied.
    bool lay(SDL_Renderer* renderer, const FrameList& frame, const FrameList::Batch& batch, int frameWidth,
             int frameHeight, std::span<const CoveredCells::Piece> region);
    // Makes, before the frame is drawn, the pictures of its batches that lay() wanted in the
    // last frame: batches that came again but had none. `premultiplied` is the blending that
    // lays premultiplied colours over others. Made while the window draws, a picture
    // would make the driver first finish all the frame had drawn, the game waiting meanwhile;
    // those batches were drawn instead, and are copied from this frame on.
    void prepare(SDL_Renderer* renderer, const FrameList& frame, const Shape& shape, int frameWidth, int frameHeight,
                 int premultiplied);
    // The frame is drawn: what came in it counts for the next ones; pictures unused long go.
    void frameDone();
    // The renderer goes or changes: with `destroy`, the atlas is destroyed (the renderer still
    // lives); else it went with it.
    void forget(bool destroy);

    SDL_Texture* atlas() const { return atlas_; }  // none until the first picture
    int laid() const { return laid_; }    // in the last frame
    int built() const { return built_; }  // since made

private:
    using Piece = CoveredCells::Piece;
    struct Picture {
        std::uint64_t key = 0;
        int atX = 0, atY = 0;            // its box's top left in the atlas
        Piece box;                       // in the frame where it was drawn
        std::vector<Piece> pieces;       // the cells its triangles reach there
        long long pixelX = 0, pixelY = 0;  // the whole pixel its first corner stood in there
        long lastUsed = 0;
    };

    // Where a batch that may have a picture stands: its key and the whole pixel of its first
    // corner.
    struct Stand {
        std::uint64_t key = 0;
        long long pixelX = 0, pixelY = 0;
    };

    static bool eligible(const FrameList::Batch& batch, int frameWidth, int frameHeight);
    // None for a batch that gets no picture: not eligible, or far off the frame.
    static std::optional<Stand> standOf(const FrameList& frame, const FrameList::Batch& batch, int frameWidth,
                                        int frameHeight);
    // Within a million pixels of the frame (false for a number that is none).
    static bool near(double x, double y);
    // The whole pixel a batch's first corner stands in, as the rasterizer places it.
    static long long pixelOf(float at);
    // The batch wherever it stands by whole pixels: its texture, blending and triangles as the
    // rasterizer places them from the whole pixel of its first corner.
    static std::uint64_t keyOf(const FrameList::Batch& batch, const FrameList::Geometry& geometry);
    Picture* find(std::uint64_t key);
    bool refused(std::uint64_t key) const;
    // Makes the batch's picture unless it is not worth one; `into` turns the renderer to the
    // atlas at the first picture made.
    void build(std::optional<IntoTexture>& into, SDL_Renderer* renderer, const FrameList::Batch& batch,
               const Shape& shape, const Stand& stand, int premultiplied);
    // Where in the atlas a box goes, the atlas emptied if full and not emptied lately.
    bool place(int width, int height, int& x, int& y);
    // Draws the batch, its triangles moved by (dx, dy), into the atlas at the box it is given.
    bool drawInAtlas(const IntoTexture& into, SDL_Renderer* renderer, const FrameList::Batch& batch,
                     const FrameList::Geometry& g, const Piece& at, float dx, float dy);
    bool makeAtlas(SDL_Renderer* renderer, int premultiplied);

    SDL_Texture* atlas_ = nullptr;
    AtlasShelves shelves_{ATLAS_WIDTH, ATLAS_HEIGHT};
    std::vector<Picture> pictures_;
    RecentKeys cameBefore_{HISTORY};
    std::vector<std::uint64_t> refused_;                // not worth a picture
    std::vector<std::uint64_t> wanted_;                 // to be made at the next frame's start
    std::vector<float> shifted_;
    CoveredCells cells_;
    long frames_ = 0;
    long restarted_ = -RESTART_FRAMES;
    bool clearDue_ = false;  // the atlas is to be emptied before the next picture
    int laid_ = 0, layingNow_ = 0;
    int built_ = 0;
};

}  // namespace platform
