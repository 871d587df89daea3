#include "platform/MovingBatches.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "platform/BitmapData.h"
#include "platform/FrameDigest.h"
#include "platform/Graphics.h"
#include "platform/IntoTexture.h"

namespace platform {

bool MovingBatches::eligible(const FrameList::Batch& batch, int frameWidth, int frameHeight) {
    if (!batch.bitmap || batch.bitmap->disposed()) return false;
    // Added colours cannot be kept as premultiplied ones.
    if (batch.blendMode == Graphics::BLEND_ADD) return false;
    // A clip that holds the whole frame cuts nothing; one within it would cut the moved batch elsewhere.
    const auto& c = batch.clip;
    return !c.on || (c.x <= 0 && c.y <= 0 && c.x + c.width >= frameWidth && c.y + c.height >= frameHeight);
}

bool MovingBatches::near(double x, double y) {
    constexpr double REACH = 1 << 20;
    return std::abs(x) < REACH && std::abs(y) < REACH;
}

long long MovingBatches::pixelOf(float at) {
    return static_cast<long long>(std::floor(static_cast<double>(std::llround(at * SUBPIXEL)) / SUBPIXEL));
}

std::uint64_t MovingBatches::keyOf(const FrameList::Batch& batch, const FrameList::Geometry& g) {
    FrameDigest d;
    d.restart(0);
    d.add(batch.bitmap->serial());
    d.add(batch.bitmap->changeCount());
    d.add(static_cast<std::uint64_t>(batch.blendMode) << 1 | (batch.smooth ? 1u : 0u));
    // Each corner in the rasterizer's steps from the whole pixel of the first: two batches of
    // one key are drawn alike but for a move by whole pixels.
    const long long fromX = pixelOf(g.xy[0]) * static_cast<long long>(SUBPIXEL);
    const long long fromY = pixelOf(g.xy[1]) * static_cast<long long>(SUBPIXEL);
    for (std::size_t i = 0; i + 1 < g.xy.size(); i += 2) {
        d.add(static_cast<std::uint64_t>(std::llround(g.xy[i] * SUBPIXEL) - fromX));
        d.add(static_cast<std::uint64_t>(std::llround(g.xy[i + 1] * SUBPIXEL) - fromY));
    }
    d.add(g.uv);
    d.add(g.colors);
    d.add(g.indices);
    return d.value();
}

MovingBatches::Picture* MovingBatches::find(std::uint64_t key) {
    const auto found = std::find_if(pictures_.begin(), pictures_.end(), [key](const Picture& p) { return p.key == key; });
    return found == pictures_.end() ? nullptr : &*found;
}

bool MovingBatches::refused(std::uint64_t key) const {
    return std::find(refused_.begin(), refused_.end(), key) != refused_.end();
}

std::optional<MovingBatches::Stand> MovingBatches::standOf(const FrameList& frame, const FrameList::Batch& batch,
                                                          int frameWidth, int frameHeight) {
    if (!eligible(batch, frameWidth, frameHeight)) return std::nullopt;
    const FrameList::Geometry g = frame.geometry(batch);
    // A batch far off the frame would be copied to a place beyond the pixels' numbers.
    if (g.xy.size() < 2 || !near(g.xy[0], g.xy[1])) return std::nullopt;
    return Stand{keyOf(batch, g), pixelOf(g.xy[0]), pixelOf(g.xy[1])};
}

bool MovingBatches::lay(SDL_Renderer* renderer, const FrameList& frame, const FrameList::Batch& batch, int frameWidth,
                        int frameHeight, std::span<const CoveredCells::Piece> region) {
    const auto stand = standOf(frame, batch, frameWidth, frameHeight);
    if (!stand) return false;
    cameBefore_.add(stand->key);
    Picture* picture = find(stand->key);
    if (!picture) {
        if (cameBefore_.seen(stand->key) && !refused(stand->key) &&
            std::find(wanted_.begin(), wanted_.end(), stand->key) == wanted_.end())
            wanted_.push_back(stand->key);
        return false;
    }
    picture->lastUsed = frames_;
    const int dx = static_cast<int>(stand->pixelX - picture->pixelX), dy = static_cast<int>(stand->pixelY - picture->pixelY);
    CoveredCells::copy(renderer, atlas_, picture->box, picture->atX, picture->atY, picture->pieces, dx, dy, region);
    ++layingNow_;
    return true;
}

void MovingBatches::prepare(SDL_Renderer* renderer, const FrameList& frame, const Shape& shape, int frameWidth,
                            int frameHeight, int premultiplied) {
    if (wanted_.empty()) return;
    // The renderer turns to the atlas at the first picture made, and back once all are.
    std::optional<IntoTexture> into;
    for (const auto& batch : frame.batches()) {
        const auto stand = standOf(frame, batch, frameWidth, frameHeight);
        if (stand && std::find(wanted_.begin(), wanted_.end(), stand->key) != wanted_.end() && !find(stand->key) &&
            !refused(stand->key))
            build(into, renderer, batch, shape, *stand, premultiplied);
    }
    wanted_.clear();
}

void MovingBatches::build(std::optional<IntoTexture>& into, SDL_Renderer* renderer, const FrameList::Batch& batch,
                          const Shape& shape, const Stand& stand, int premultiplied) {
    // The whole batch, off the frame too: moved, its parts there may come into it.
    const FrameList::Geometry g = shape(batch);
    double area = 0, x0 = 1e9, y0 = 1e9, x1 = -1e9, y1 = -1e9;
    CoveredCells::eachTriangle(g, {}, [&](double tx0, double ty0, double tx1, double ty1, double a) {
        area += a;
        x0 = std::min(x0, tx0), y0 = std::min(y0, ty0), x1 = std::max(x1, tx1), y1 = std::max(y1, ty1);
    });
    const auto refuse = [&] {
        // The list of batches not worth a picture starts again once long.
        if (refused_.size() >= 256) refused_.clear();
        refused_.push_back(stand.key);
    };
    // Nothing to draw, or too large a box, or one far off the frame.
    if (!(area > 0) || !(x1 - x0 + 4 <= LARGEST_WIDTH) || !(y1 - y0 + 4 <= LARGEST_HEIGHT) || !near(x0, y0))
        return refuse();
    const int left = static_cast<int>(std::floor(x0)) - 1, top = static_cast<int>(std::floor(y0)) - 1;
    const Piece box{left, top, static_cast<int>(std::ceil(x1)) + 1 - left, static_cast<int>(std::ceil(y1)) + 1 - top};
    cells_.reset(box.x, box.y, box.width, box.height);
    CoveredCells::eachTriangle(g, {}, [&](double tx0, double ty0, double tx1, double ty1, double) { cells_.mark(tx0, ty0, tx1, ty1); });
    const double shown = cells_.area();
    // A picture copied pixel for pixel pays where its batch smooths a scaled texture, or
    // blends its pieces over each other.
    if (shown < SMALLEST_AREA || (!batch.smooth && area < shown)) return refuse();
    if (!atlas_ && !makeAtlas(renderer, premultiplied)) return;
    if (!into) into.emplace(renderer, atlas_);
    if (!into->done()) return;
    Picture picture;
    if (!place(box.width, box.height, picture.atX, picture.atY)) return;
    picture.key = stand.key;
    picture.box = box;
    picture.pieces = cells_.pieces();
    picture.pixelX = stand.pixelX, picture.pixelY = stand.pixelY;
    const Piece at{picture.atX, picture.atY, box.width, box.height};
    if (!drawInAtlas(*into, renderer, batch, g, at, static_cast<float>(at.x - box.x), static_cast<float>(at.y - box.y)))
        return;
    ++built_;
    pictures_.push_back(std::move(picture));
}

bool MovingBatches::makeAtlas(SDL_Renderer* renderer, int premultiplied) {
    atlas_ = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, ATLAS_WIDTH, ATLAS_HEIGHT);
    if (!atlas_) return false;
    SDL_SetTextureBlendMode(atlas_, static_cast<SDL_BlendMode>(premultiplied));
    // Emptied now and at every restart, the atlas is clear around every picture: a copy
    // smoothed by a scaled window takes nothing of another picture from beyond its box.
    restarted_ = frames_ - RESTART_FRAMES;
    shelves_.clear();
    clearDue_ = true;
    return true;
}

bool MovingBatches::place(int width, int height, int& x, int& y) {
    if (shelves_.place(width, height, x, y)) return true;
    if (frames_ - restarted_ < RESTART_FRAMES) return false;
    pictures_.clear();
    shelves_.clear();
    restarted_ = frames_;
    clearDue_ = true;
    return shelves_.place(width, height, x, y);
}

bool MovingBatches::drawInAtlas(const IntoTexture& into, SDL_Renderer* renderer, const FrameList::Batch& batch,
                                const FrameList::Geometry& g, const Piece& at, float dx, float dy) {
    if (clearDue_) {
        SDL_SetRenderDrawColor(renderer, 0, 0, 0, 0);
        SDL_RenderClear(renderer);
        clearDue_ = false;
    }
    // Its box, clear around the triangles, keeps them off the pictures beside it.
    return into.draw(batch, g, dx, dy, {at.x, at.y, at.width, at.height, true}, shifted_);
}

void MovingBatches::frameDone() {
    laid_ = layingNow_;
    layingNow_ = 0;
    cameBefore_.frameDone();
    // Their place in the atlas stays taken until it starts again.
    std::erase_if(pictures_, [this](const Picture& picture) { return frames_ - picture.lastUsed >= UNUSED_FRAMES; });
    ++frames_;
}

void MovingBatches::forget(bool destroy) {
    if (destroy && atlas_) SDL_DestroyTexture(atlas_);
    atlas_ = nullptr;
    shelves_.clear();
    pictures_.clear();
    cameBefore_.clear();
    refused_.clear();
    laid_ = layingNow_ = 0;
}

}  // namespace platform
