#pragma once
// Keeps the parts of a window's frame that did not change in textures of their own, so that a
// frame draws each of them as one picture instead of blending all of their batches again: the
// menu's frame, logo and buttons over its moving battle, a port's backdrop under its people.
//
// A run of batches that drew the same in the last frame becomes a layer once it has stood so
// for two frames running, when drawing it as one picture is cheaper than drawing its batches
// (made once that second frame is drawn, it is laid from the next one on):
// the run at the bottom of the frame, with the frame's background, is an opaque picture copied
// in place without blending; a run above is drawn into a clear texture, which holds it as
// premultiplied colours, and laid over what is below it as such, pixel for pixel and only on
// the cells of the frame its batches reach, which gives what blending its batches there one by
// one gives (to a rounding step) without smoothing a texture for each. Light added is kept out
// of such a run: in the layer it would be added to what lies below only when the layer is laid,
// past full brightness, where drawn it is cut there before what stands above blends over it. The last few frames
// count, not only the last one: a light that blinks every other frame splits the frame in
// two ways by turns, and each way keeps its layers. A layer unused for a while is dropped.
// A layer is laid wherever its batches come again in the frame, whatever stands around them:
// where a blinking light is out, the layers below and above it are laid as when it is lit,
// instead of the frame drawing its batches one by one until a layer of that way has stood.
// The bottom layer takes in what stood right above it once the two have stood so for a while.
// A batch outside the layers that came before, moved or not, is copied from a picture of its
// own (MovingBatches). A layer or a batch is drawn only where no opaque picture drawn after it
// covers the frame (OpaqueCover): the backdrop is not laid under a ship's hull. A black cover
// over the whole frame that lets some of it through (BlackCover) is not drawn: all below it is
// drawn darker instead, light added below it cut at the darkened full brightness.

#include <array>
#include <cstdint>
#include <functional>
#include <vector>

#include "platform/CoveredCells.h"
#include "platform/FrameList.h"
#include "platform/MovingBatches.h"
#include "platform/OpaqueCover.h"
#include "platform/RecentKeys.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace platform {

class LayerCache {
public:
    using Piece = CoveredCells::Piece;
    // A batch as the window draws it (the clear parts of large pictures left out).
    using Shape = std::function<FrameList::Geometry(const FrameList::Batch&)>;

    // A layer above the bottom pays when its batches cover this many times the cells it is laid
    // on: laying it is a plain pixel for pixel blend, where each batch smooths its texture.
    static constexpr double OVERDRAW = 1.0;
    // Smaller runs are drawn as they are.
    static constexpr double SMALLEST_AREA = 128.0 * 128.0;
    static constexpr std::size_t MOST_LAYERS = 4;
    // How many frames back a batch or a run counts as having drawn the same.
    static constexpr int HISTORY = 3;
    // How many frames a layer is kept unused: a light that stays out for a few frames finds the
    // layers of its lit frames still there when it comes on again, instead of making them anew
    // (a port's whole frame, twice a second).
    static constexpr int UNUSED_FRAMES = 120;
    // A layer laid in this many last frames is not dropped to make room for another.
    static constexpr long KEPT_FRAMES = 30;
    // The bottom layer takes in what stands right above it once the two have stood so this many
    // frames running: a picture right above it that moves every few frames (the battle's
    // drifting cloud) would have the whole bottom made anew at each step, for a layer laid a few
    // frames at most.
    static constexpr long MERGE_AFTER = 12;
    // Layers are made only in a frame drawn over at least this share of it.
    static constexpr double LEAST_SHARE_TO_BUILD = 0.25;
    // Textures of dropped layers kept for the next ones of their size: a new one costs the
    // renderer its allocation and the clearing of every pixel.
    static constexpr std::size_t MOST_SPARES = 2;
    // A spare not taken within this many frames is destroyed: the layers of a scene that stood
    // are made anew within a few frames of a change, and a texture the size of the frame kept
    // for nothing is 4 MB of the game's memory for the rest of the scene.
    static constexpr long SPARE_FRAMES = 30;

    LayerCache() = default;
    LayerCache(const LayerCache&) = delete;
    LayerCache& operator=(const LayerCache&) = delete;
    ~LayerCache();

    // Draws the frame into the renderer's window as it stands (viewport and scale set), its
    // steady runs from layers, on the frame's background; a renderer that cannot lay
    // premultiplied pictures over others draws every batch. Only the region's rectangles of
    // the frame are drawn (they do not overlap): the rest of the window keeps what it shows.
    // Given the cells opaque pictures cover, numbered as the frame's batches, what lies under
    // them is not drawn.
    void draw(SDL_Renderer* renderer, const FrameList& frame, int frameWidth, int frameHeight, const Shape& shape,
              std::span<const Piece> region, OpaqueCover* cover = nullptr);
    // The renderer went or changes: its textures are gone.
    void forget();

    std::size_t layers() const { return layers_.size(); }
    std::size_t spares() const { return spares_.size(); }
    int layersDrawn() const { return layersDrawn_; }  // in the last frame
    int layersBuilt() const { return layersBuilt_; }  // since the cache was made
    bool coverFolded() const { return coverAt_ != 0; }  // in the last frame
    const MovingBatches& moving() const { return moving_; }

private:
    struct Layer {
        std::uint64_t key = 0;
        std::vector<std::uint64_t> batches;  // the digests of the batches it holds, in order
        std::uint32_t background = 0;        // the frame's, under a bottom layer
        SDL_Texture* texture = nullptr;
        int x = 0, y = 0, width = 0, height = 0;  // its box in the frame
        bool bottom = false;
        bool used = false;
        long lastUsed = 0;  // the frame it was last laid in
        std::vector<Piece> pieces;  // where it is laid
    };
    struct Run {
        std::size_t first = 0, end = 0;
        std::uint64_t key = 0;
        int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
        double area = 0;   // of its batches' triangles
        double shown = 0;  // of the frame's cells they reach
    };

    bool supported(SDL_Renderer* renderer);
    void measure(const FrameList& frame, Run& run, const Shape& shape, int frameWidth, int frameHeight);
    static std::uint64_t runKey(const FrameList& frame, std::size_t first, std::size_t end);
    // How many frames running the bottom with what stands above it, up to `end`, has stood.
    long stoodMerged(const FrameList& frame, std::size_t end);
    bool worthALayer(const Run& run, int frameWidth, int frameHeight) const;
    // The longest layer whose batches come next in the frame from this one on, if any.
    Layer* laidAt(const FrameList& frame, std::size_t first);
    // Where a steady run from this batch on ends: at a batch that changed or a layer's first,
    // and, unless it starts the frame or goes into the bottom layer, at light added.
    std::size_t steadyRunEnd(const FrameList& frame, std::size_t first, bool intoBottom = false);
    // The bottom layer and what comes right above it (a layer or a steady run) are wanted as
    // one, once the two have stood so for a while: the end of the batches it takes in, or 0.
    std::size_t wantMergedBottom(const FrameList& frame, const Layer& bottom, const Shape& shape, int frameWidth,
                                 int frameHeight);
    // Whether the run is the lower part of a bottom layer whose upper part changed: it stood
    // as long as that layer, and is made the bottom at once. Else a picture above it that moves
    // every few frames would have the whole bottom made anew at each step.
    bool underABottom(const FrameList& frame, const Run& run) const;
    // Makes the layers the frame wanted, once the window's frame is drawn.
    void buildWanted(SDL_Renderer* renderer, const FrameList& frame, const Shape& shape, int frameWidth,
                     int frameHeight);
    Layer* build(SDL_Renderer* renderer, const FrameList& frame, const Run& run, const Shape& shape, int frameWidth,
                 int frameHeight);
    // The layer whose batches begin at `first`.
    void lay(SDL_Renderer* renderer, const Layer& layer, std::size_t first);
    void drawBatch(SDL_Renderer* renderer, const FrameList::Batch& batch, const FrameList::Geometry& geometry,
                   std::uint8_t shade);
    // A batch drawn into the window, within the region.
    void drawInRegion(SDL_Renderer* renderer, const FrameList::Batch& batch, const FrameList::Geometry& geometry,
                      std::uint8_t shade);
    // A batch drawn within the region as darkened by the cover folded above it, light added cut
    // where the cover would have darkened it cut at full brightness.
    void drawDarkened(SDL_Renderer* renderer, const FrameList::Batch& batch, const FrameList::Geometry& geometry,
                      std::uint8_t shade);
    void cutLight(SDL_Renderer* renderer, const FrameList::Batch& batch, const FrameList::Geometry& geometry,
                  std::uint8_t shade);
    // Whether light is added below the batch outside the bottom layer laid in this frame.
    bool lightAloneBelow(const FrameList& frame, std::size_t batch);
    // A batch not in a layer: from its picture if it has one, else drawn.
    void drawAlone(SDL_Renderer* renderer, const FrameList& frame, std::size_t index, const Shape& shape,
                   int frameWidth, int frameHeight);
    // The region filled with the frame's background, unless the bottom layer is laid over it.
    void fillBackground(SDL_Renderer* renderer, const FrameList& frame);
    // What is drawn next, up to the batch before `firstAbove`, is drawn where no batch from
    // there on covers the region.
    void within(std::size_t firstAbove);
    // Finds the frame's black cover to leave out, if it has one that no layer holds.
    void foldCover(const FrameList& frame);
    // Whether a layer laid in this frame holds the batch.
    bool inALayer(const FrameList& frame, std::size_t batch);
    // How the batch's colours are darkened: by the cover folded into what lies below it.
    std::uint8_t shadeOf(std::size_t batch) const { return batch < coverAt_ ? shade_ : 255; }
    bool leftOut(std::size_t batch) const { return coverAt_ != 0 && batch == coverAt_; }

    void dropStaleLayers();  // and the spares not taken lately
    void dropLeastUsed();  // of those not laid in this frame
    void release(SDL_Texture* texture, int width, int height);  // to the spares
    SDL_Texture* texture(SDL_Renderer* renderer, int width, int height);  // a spare one, or a new one

    RecentKeys drawnBefore_{HISTORY};  // the batches of the last frames
    RecentKeys runsBefore_{HISTORY};   // the steady runs of the last frames
    long frames_ = 0;
    struct Spare {
        SDL_Texture* texture = nullptr;
        int width = 0, height = 0;
        long released = 0;  // the frame its layer was dropped in
    };
    std::vector<Layer> layers_;
    std::vector<Run> wanted_;  // runs that stood, made layers once the frame is drawn
    struct Stood {
        std::uint64_t key = 0;
        long since = 0, last = -HISTORY - 1;  // frames
    };
    // The bottoms merged with what stood above them, met lately: a light that blinks right above
    // the bottom gives two by turns, each standing.
    std::array<Stood, HISTORY> merges_{};
    std::vector<Spare> spares_;
    MovingBatches moving_;
    std::vector<float> shifted_;
    std::vector<SDL_Texture*> readable_;  // the textures a frame may read, read first
    std::span<const Piece> frameRegion_;  // of the frame being drawn
    std::span<const Piece> region_;       // of what is drawn now: the frame's, less what is covered above
    OpaqueCover* cover_ = nullptr;
    int frameWidth_ = 0, frameHeight_ = 0;
    bool wholeFrame_ = true;              // region_ is the whole frame
    bool mayBuild_ = true;           // layers may be made in this frame
    std::size_t coverAt_ = 0;        // the black cover left out of this frame; 0 when none is
    std::uint8_t shade_ = 255;       // what lies below it is drawn with its colours times this / 255
    CoveredCells cells_;  // the last run measured: the frame's cells its batches reach
    int supported_ = -1;                       // unknown, no, yes
    int premultiplied_ = 0;                    // SDL_BlendMode of a layer laid over others
    int lessWhatIsThere_ = 0;                  // SDL_BlendMode: the colour drawn less the pixel's
    bool cutsLight_ = false;                   // whether the renderer takes it
    int layersDrawn_ = 0;
    int layersBuilt_ = 0;
};

}  // namespace platform
