#include "platform/LayerCache.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "platform/BitmapData.h"
#include "platform/BlackCover.h"
#include "platform/FrameDigest.h"
#include "platform/Graphics.h"
#include "platform/IntoTexture.h"

namespace platform {

namespace {

// Copies from the texture, darkened by the shade: a copy takes the texture's colour as it stands
// when the copy is asked for, and the texture is left as it was.
template <class Copy> void darkened(SDL_Texture* texture, std::uint8_t shade, Copy copy) {
    const bool tinted = texture && shade != 255;
    if (tinted) SDL_SetTextureColorMod(texture, shade, shade, shade);
    copy();
    if (tinted) SDL_SetTextureColorMod(texture, 255, 255, 255);
}

}  // namespace

LayerCache::~LayerCache() { forget(); }

void LayerCache::forget() {
    // The textures went with their renderer when it was destroyed; those of a living one go here.
    for (auto& layer : layers_)
        if (layer.texture && supported_ > 0) SDL_DestroyTexture(layer.texture);
    for (auto& spare : spares_)
        if (supported_ > 0) SDL_DestroyTexture(spare.texture);
    moving_.forget(supported_ > 0);
    layers_.clear();
    spares_.clear();
    drawnBefore_.clear();
    runsBefore_.clear();
    merges_ = {};
    supported_ = -1;
}

bool LayerCache::supported(SDL_Renderer* renderer) {
    if (supported_ >= 0) return supported_ > 0;
    // A layer laid over others adds its premultiplied colours to what is below as far as it is
    // not opaque: a blending the renderer must know.
    const SDL_BlendMode mode = SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA,
                                                          SDL_BLENDOPERATION_ADD, SDL_BLENDFACTOR_ONE,
                                                          SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
    SDL_Texture* probe = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, 4, 4);
    supported_ = probe && SDL_SetTextureBlendMode(probe, mode) == 0 ? 1 : 0;
    if (probe) SDL_DestroyTexture(probe);
    premultiplied_ = mode;
    // Light added below a black cover left out is cut where it passes what the cover lets
    // through of full brightness. A drawn colour less what is there, cut at nothing, drawn twice
    // leaves the lower of the two in each channel (alpha left opaque).
    const SDL_BlendMode lessWhatIsThere = SDL_ComposeCustomBlendMode(
        SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE, SDL_BLENDOPERATION_SUBTRACT, SDL_BLENDFACTOR_ONE,
        SDL_BLENDFACTOR_ZERO, SDL_BLENDOPERATION_SUBTRACT);
    SDL_BlendMode before = SDL_BLENDMODE_NONE;
    SDL_GetRenderDrawBlendMode(renderer, &before);
    cutsLight_ = SDL_SetRenderDrawBlendMode(renderer, lessWhatIsThere) == 0;
    SDL_SetRenderDrawBlendMode(renderer, before);
    lessWhatIsThere_ = lessWhatIsThere;
    return supported_ > 0;
}

std::uint64_t LayerCache::runKey(const FrameList& frame, std::size_t first, std::size_t end) {
    FrameDigest key;
    key.restart(first == 0 ? frame.background() | 0x1000000u : 0);
    for (std::size_t i = first; i < end; ++i) key.add(frame.batches()[i].digest);
    return key.value();
}

long LayerCache::stoodMerged(const FrameList& frame, std::size_t end) {
    const std::uint64_t key = runKey(frame, 0, end);
    auto stood = std::find_if(merges_.begin(), merges_.end(),
                              [&](const Stood& s) { return s.key == key && frames_ - s.last <= HISTORY; });
    if (stood == merges_.end()) {
        stood = std::min_element(merges_.begin(), merges_.end(),
                                 [](const Stood& a, const Stood& b) { return a.last < b.last; });
        *stood = {key, frames_, frames_};
    }
    stood->last = frames_;
    return frames_ - stood->since;
}

void LayerCache::measure(const FrameList& frame, Run& run, const Shape& shape, int frameWidth, int frameHeight) {
    cells_.reset(0, 0, frameWidth, frameHeight);
    double area = 0, x0 = 1e9, y0 = 1e9, x1 = -1e9, y1 = -1e9;
    const auto& batches = frame.batches();
    for (std::size_t i = run.first; i < run.end; ++i) {
        CoveredCells::eachTriangle(shape(batches[i]), batches[i].clip, [&](double tx0, double ty0, double tx1, double ty1, double a) {
            area += a;
            x0 = std::min(x0, tx0), y0 = std::min(y0, ty0), x1 = std::max(x1, tx1), y1 = std::max(y1, ty1);
            cells_.mark(tx0, ty0, tx1, ty1);
        });
    }
    run.key = runKey(frame, run.first, run.end);
    run.area = area;
    // The bottom layer holds the whole frame, its background included.
    if (run.first == 0) {
        run.x0 = run.y0 = 0, run.x1 = frameWidth, run.y1 = frameHeight;
        run.shown = static_cast<double>(frameWidth) * frameHeight;
        return;
    }
    run.shown = cells_.area();
    run.x0 = std::clamp(static_cast<int>(std::floor(x0)) - 1, 0, frameWidth);
    run.y0 = std::clamp(static_cast<int>(std::floor(y0)) - 1, 0, frameHeight);
    run.x1 = std::clamp(static_cast<int>(std::ceil(x1)) + 1, run.x0, frameWidth);
    run.y1 = std::clamp(static_cast<int>(std::ceil(y1)) + 1, run.y0, frameHeight);
}

bool LayerCache::worthALayer(const Run& run, int frameWidth, int frameHeight) const {
    // Copied without blending, the bottom layer costs less than the batches it replaces as
    // soon as they cover the frame once.
    if (run.first == 0) return run.area >= static_cast<double>(frameWidth) * frameHeight;
    return run.end - run.first >= 2 && run.shown >= SMALLEST_AREA && run.area >= OVERDRAW * run.shown;
}

void LayerCache::dropLeastUsed() {
    const auto oldest = std::min_element(layers_.begin(), layers_.end(), [](const Layer& a, const Layer& b) {
        return !a.used && (b.used || a.lastUsed < b.lastUsed);
    });
    // One laid in the last frames is wanted again soon: dropped for another, it would be made
    // anew a few frames later, and each would cost its whole run over and over.
    if (oldest == layers_.end() || oldest->used || frames_ - oldest->lastUsed < KEPT_FRAMES) return;
    release(oldest->texture, oldest->width, oldest->height);
    layers_.erase(oldest);
}

void LayerCache::dropStaleLayers() {
    std::erase_if(layers_, [this](const Layer& layer) {
        if (frames_ - layer.lastUsed < UNUSED_FRAMES) return false;
        release(layer.texture, layer.width, layer.height);
        return true;
    });
    std::erase_if(spares_, [this](const Spare& spare) {
        if (frames_ - spare.released < SPARE_FRAMES) return false;
        SDL_DestroyTexture(spare.texture);
        return true;
    });
}

void LayerCache::release(SDL_Texture* texture, int width, int height) {
    if (spares_.size() >= MOST_SPARES) {
        SDL_DestroyTexture(spares_.front().texture);
        spares_.erase(spares_.begin());
    }
    spares_.push_back({texture, width, height, frames_});
}

SDL_Texture* LayerCache::texture(SDL_Renderer* renderer, int width, int height) {
    const auto spare = std::find_if(spares_.begin(), spares_.end(),
                                    [&](const Spare& s) { return s.width == width && s.height == height; });
    if (spare == spares_.end())
        return SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, width, height);
    SDL_Texture* texture = spare->texture;
    spares_.erase(spare);
    return texture;
}

LayerCache::Layer* LayerCache::laidAt(const FrameList& frame, std::size_t first) {
    const auto& batches = frame.batches();
    Layer* longest = nullptr;
    for (auto& layer : layers_) {
        // The bottom layer holds the background too: only the frame's bottom on the same colour.
        if (layer.bottom && (first != 0 || layer.background != frame.background())) continue;
        if (layer.batches.size() > batches.size() - first) continue;
        if (longest && longest->batches.size() >= layer.batches.size()) continue;
        const bool same = std::equal(layer.batches.begin(), layer.batches.end(), batches.begin() + static_cast<std::ptrdiff_t>(first),
                                     [](std::uint64_t digest, const FrameList::Batch& batch) { return digest == batch.digest; });
        if (same) longest = &layer;
    }
    return longest;
}

std::size_t LayerCache::steadyRunEnd(const FrameList& frame, std::size_t first, bool intoBottom) {
    const auto& batches = frame.batches();
    // Light added in a layer over others would be added to what lies below only when the layer
    // is laid, uncut at full brightness: it is drawn on its own there. The bottom adds it to all
    // that lies below it already.
    const auto held = [&](std::size_t k) {
        return intoBottom || first == 0 || batches[k].blendMode != Graphics::BLEND_ADD;
    };
    std::size_t end = first + 1;
    if (!held(first)) return end;
    while (end < batches.size() && drawnBefore_.seen(batches[end].digest) && !laidAt(frame, end) && held(end)) ++end;
    return end;
}

bool LayerCache::underABottom(const FrameList& frame, const Run& run) const {
    if (run.first != 0) return false;
    const auto& batches = frame.batches();
    return std::any_of(layers_.begin(), layers_.end(), [&](const Layer& layer) {
        return layer.bottom && layer.background == frame.background() && layer.batches.size() > run.end &&
               std::equal(batches.begin(), batches.begin() + static_cast<std::ptrdiff_t>(run.end), layer.batches.begin(),
                          [](const FrameList::Batch& batch, std::uint64_t digest) { return batch.digest == digest; });
    });
}

std::size_t LayerCache::wantMergedBottom(const FrameList& frame, const Layer& bottom, const Shape& shape,
                                         int frameWidth, int frameHeight) {
    // What comes right above the bottom: a layer, or batches that stood.
    const std::size_t above = bottom.batches.size();
    if (above >= frame.batches().size()) return 0;
    const Layer* next = laidAt(frame, above);
    if (!next && !drawnBefore_.seen(frame.batches()[above].digest)) return 0;
    Run run;
    run.end = next ? above + next->batches.size() : steadyRunEnd(frame, above, true);
    // Counted in every frame; made only in one that may make layers.
    if (stoodMerged(frame, run.end) < MERGE_AFTER || !mayBuild_) return 0;
    measure(frame, run, shape, frameWidth, frameHeight);
    wanted_.push_back(run);
    return run.end;
}

void LayerCache::buildWanted(SDL_Renderer* renderer, const FrameList& frame, const Shape& shape, int frameWidth,
                             int frameHeight) {
    for (Run& run : wanted_) {
        // The layers laid in this frame stay (a merged bottom's two among them): one unused
        // longest makes room.
        if (layers_.size() >= MOST_LAYERS) dropLeastUsed();
        if (layers_.size() >= MOST_LAYERS) break;
        // The cells its batches reach, measured again: other runs were measured since.
        measure(frame, run, shape, frameWidth, frameHeight);
        // Kept while the others are made: it is laid from the next frame on.
        if (Layer* layer = build(renderer, frame, run, shape, frameWidth, frameHeight)) {
            layer->used = true;
            layer->lastUsed = frames_;
        }
    }
    wanted_.clear();
}

void LayerCache::drawBatch(SDL_Renderer* renderer, const FrameList::Batch& batch, const FrameList::Geometry& geometry,
                           std::uint8_t shade) {
    if (!batch.bitmap || batch.bitmap->disposed()) return;
    FrameList::draw(renderer, *batch.bitmap, batch.blendMode, batch.smooth, batch.clip, geometry, shade);
}

LayerCache::Layer* LayerCache::build(SDL_Renderer* renderer, const FrameList& frame, const Run& run, const Shape& shape,
                                     int frameWidth, int frameHeight) {
    Layer layer;
    layer.key = run.key;
    layer.x = run.x0, layer.y = run.y0, layer.width = run.x1 - run.x0, layer.height = run.y1 - run.y0;
    layer.bottom = run.first == 0;
    layer.background = frame.background();
    if (layer.width <= 0 || layer.height <= 0) return nullptr;
    // The cells of the run measured last, which is this one.
    if (layer.bottom) layer.pieces = {{0, 0, frameWidth, frameHeight}};
    else layer.pieces = cells_.pieces();
    layer.texture = texture(renderer, layer.width, layer.height);
    if (!layer.texture) return nullptr;
    {
        const IntoTexture into(renderer, layer.texture);
        if (!into.done()) {
            SDL_DestroyTexture(layer.texture);
            return nullptr;
        }
        const std::uint32_t c = frame.background();
        if (layer.bottom) SDL_SetRenderDrawColor(renderer, (c >> 16) & 0xFF, (c >> 8) & 0xFF, c & 0xFF, 0xFF);
        else SDL_SetRenderDrawColor(renderer, 0, 0, 0, 0);
        SDL_RenderClear(renderer);
        const auto& batches = frame.batches();
        for (std::size_t i = run.first; i < run.end; ++i) {
            layer.batches.push_back(batches[i].digest);
            FrameList::Clip clip = batches[i].clip;
            clip.x -= layer.x, clip.y -= layer.y;
            into.draw(batches[i], shape(batches[i]), static_cast<float>(-layer.x), static_cast<float>(-layer.y), clip,
                      shifted_);
        }
    }
    SDL_SetTextureBlendMode(layer.texture,
                            layer.bottom ? SDL_BLENDMODE_NONE : static_cast<SDL_BlendMode>(premultiplied_));
    layers_.push_back(layer);
    ++layersBuilt_;
    return &layers_.back();
}

void LayerCache::lay(SDL_Renderer* renderer, const Layer& layer, std::size_t first) {
    darkened(layer.texture, shadeOf(first), [&] {
        CoveredCells::copy(renderer, layer.texture, {layer.x, layer.y, layer.width, layer.height}, 0, 0, layer.pieces,
                           0, 0, region_);
    });
    ++layersDrawn_;
}

void LayerCache::drawInRegion(SDL_Renderer* renderer, const FrameList::Batch& batch, const FrameList::Geometry& geometry,
                              std::uint8_t shade) {
    if (wholeFrame_) {
        drawBatch(renderer, batch, geometry, shade);
        return;
    }
    if (!batch.bitmap || batch.bitmap->disposed() || geometry.xy.size() < 2) return;
    float x0 = geometry.xy[0], y0 = geometry.xy[1], x1 = x0, y1 = y0;
    for (std::size_t i = 2; i + 1 < geometry.xy.size(); i += 2) {
        x0 = std::min(x0, geometry.xy[i]), x1 = std::max(x1, geometry.xy[i]);
        y0 = std::min(y0, geometry.xy[i + 1]), y1 = std::max(y1, geometry.xy[i + 1]);
    }
    // Each rectangle the batch may reach, the batch's own clip kept within it.
    for (const auto& r : region_) {
        if (!(x1 >= r.x && x0 <= r.x + r.width && y1 >= r.y && y0 <= r.y + r.height)) continue;
        FrameList::Clip clip{r.x, r.y, r.width, r.height, true};
        if (batch.clip.on) {
            const int cx0 = std::max(r.x, batch.clip.x), cy0 = std::max(r.y, batch.clip.y);
            const int cx1 = std::min(r.x + r.width, batch.clip.x + batch.clip.width);
            const int cy1 = std::min(r.y + r.height, batch.clip.y + batch.clip.height);
            if (cx1 <= cx0 || cy1 <= cy0) continue;
            clip = {cx0, cy0, cx1 - cx0, cy1 - cy0, true};
        }
        FrameList::draw(renderer, *batch.bitmap, batch.blendMode, batch.smooth, clip, geometry, shade);
    }
}

void LayerCache::drawDarkened(SDL_Renderer* renderer, const FrameList::Batch& batch,
                              const FrameList::Geometry& geometry, std::uint8_t shade) {
    drawInRegion(renderer, batch, geometry, shade);
    if (shade != 255 && batch.blendMode == Graphics::BLEND_ADD) cutLight(renderer, batch, geometry, shade);
}

void LayerCache::cutLight(SDL_Renderer* renderer, const FrameList::Batch& batch, const FrameList::Geometry& geometry,
                          std::uint8_t shade) {
    // Below the cover all is drawn darker, so full brightness is the shade: light added past it
    // would have been cut at full brightness before the cover darkened it. Elsewhere in the
    // light's box nothing is brighter than the shade, and the cut changes nothing.
    double x0 = 1e30, y0 = 1e30, x1 = -1e30, y1 = -1e30;
    CoveredCells::eachTriangle(geometry, batch.clip, [&](double tx0, double ty0, double tx1, double ty1, double) {
        x0 = std::min(x0, tx0), y0 = std::min(y0, ty0), x1 = std::max(x1, tx1), y1 = std::max(y1, ty1);
    });
    if (!(x1 > x0 && y1 > y0)) return;
    const int bx0 = static_cast<int>(std::floor(x0)), by0 = static_cast<int>(std::floor(y0));
    const int bx1 = static_cast<int>(std::ceil(x1)), by1 = static_cast<int>(std::ceil(y1));
    SDL_SetRenderDrawBlendMode(renderer, static_cast<SDL_BlendMode>(lessWhatIsThere_));
    SDL_SetRenderDrawColor(renderer, shade, shade, shade, 0xFF);
    for (const auto& r : region_) {
        const int rx0 = std::max(r.x, bx0), ry0 = std::max(r.y, by0);
        const int rx1 = std::min(r.x + r.width, bx1), ry1 = std::min(r.y + r.height, by1);
        if (rx1 <= rx0 || ry1 <= ry0) continue;
        // The shade less the pixel, then the shade less that: the lower of pixel and shade.
        const SDL_Rect rect{rx0, ry0, rx1 - rx0, ry1 - ry0};
        SDL_RenderFillRect(renderer, &rect);
        SDL_RenderFillRect(renderer, &rect);
    }
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
}

void LayerCache::drawAlone(SDL_Renderer* renderer, const FrameList& frame, std::size_t index, const Shape& shape,
                           int frameWidth, int frameHeight) {
    if (leftOut(index)) return;
    const auto& batch = frame.batches()[index];
    const std::uint8_t shade = shadeOf(index);
    bool laid = false;
    darkened(moving_.atlas(), shade,
             [&] { laid = moving_.lay(renderer, frame, batch, frameWidth, frameHeight, region_); });
    if (!laid) drawDarkened(renderer, batch, shape(batch), shade);
}

void LayerCache::fillBackground(SDL_Renderer* renderer, const FrameList& frame) {
    if (const Layer* first = supported_ > 0 ? laidAt(frame, 0) : nullptr; first && first->bottom) return;
    const std::uint32_t c = FrameList::darker(frame.background(), shadeOf(0));
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer, (c >> 16) & 0xFF, (c >> 8) & 0xFF, c & 0xFF, 0xFF);
    for (const auto& r : region_) {
        const SDL_Rect rect{r.x, r.y, r.width, r.height};
        SDL_RenderFillRect(renderer, &rect);
    }
}

void LayerCache::within(std::size_t firstAbove) {
    region_ = cover_ ? cover_->uncovered(frameRegion_, firstAbove) : frameRegion_;
    wholeFrame_ = region_.size() == 1 && region_[0].x <= 0 && region_[0].y <= 0 &&
                  region_[0].x + region_[0].width >= frameWidth_ && region_[0].y + region_[0].height >= frameHeight_;
}

void LayerCache::foldCover(const FrameList& frame) {
    const auto cover = BlackCover::find(frame, frameWidth_, frameHeight_);
    // A cover a layer holds is laid with it, and what lies below as it stands. Light added below
    // it outside the bottom layer is cut where the renderer can cut it, else the cover is drawn.
    if (!cover || inALayer(frame, cover->batch) || (!cutsLight_ && lightAloneBelow(frame, cover->batch))) return;
    coverAt_ = cover->batch, shade_ = cover->shade;
}

bool LayerCache::lightAloneBelow(const FrameList& frame, std::size_t batch) {
    const Layer* bottom = laidAt(frame, 0);
    const std::size_t first = bottom && bottom->bottom ? bottom->batches.size() : 0;
    const auto& batches = frame.batches();
    return std::any_of(batches.begin() + static_cast<std::ptrdiff_t>(std::min(first, batch)),
                       batches.begin() + static_cast<std::ptrdiff_t>(batch),
                       [](const FrameList::Batch& b) { return b.blendMode == Graphics::BLEND_ADD; });
}

bool LayerCache::inALayer(const FrameList& frame, std::size_t batch) {
    // Walked as draw() walks the frame: a layer is laid where its batches come next.
    for (std::size_t i = 0; i <= batch;) {
        const Layer* layer = laidAt(frame, i);
        if (!layer) {
            ++i;
            continue;
        }
        if (batch < i + layer->batches.size()) return true;
        i += layer->batches.size();
    }
    return false;
}

void LayerCache::draw(SDL_Renderer* renderer, const FrameList& frame, int frameWidth, int frameHeight,
                      const Shape& shape, std::span<const Piece> region, OpaqueCover* cover) {
    const auto& batches = frame.batches();
    layersDrawn_ = 0;
    frameRegion_ = region;
    cover_ = cover;
    frameWidth_ = frameWidth, frameHeight_ = frameHeight;
    within(0);
    // A layer costs its whole run drawn once and saves only where it is laid: where a small
    // part of the frame is drawn (a light, a figure), its batches are drawn there instead.
    double area = 0;
    for (const auto& r : region) area += static_cast<double>(r.width) * r.height;
    mayBuild_ = area >= LEAST_SHARE_TO_BUILD * frameWidth * frameHeight;
    coverAt_ = 0;  // none until foldCover() finds one
    if (!supported(renderer)) {
        fillBackground(renderer, frame);
        for (std::size_t i = 0; i < batches.size(); ++i) {
            within(i + 1);
            drawInRegion(renderer, batches[i], shape(batches[i]), 255);
        }
        return;
    }
    moving_.prepare(renderer, frame, shape, frameWidth, frameHeight, premultiplied_);
    readable_.clear();
    for (const auto& layer : layers_) readable_.push_back(layer.texture);
    readable_.push_back(moving_.atlas());
    IntoTexture::readFirst(renderer, readable_);
    foldCover(frame);
    fillBackground(renderer, frame);
    ++frames_;
    for (auto& layer : layers_) layer.used = false;
    std::size_t merging = 0;  // the batches a merged bottom wanted takes in
    for (std::size_t i = 0; i < batches.size();) {
        if (Layer* layer = laidAt(frame, i)) {
            // A bottom layer followed by another that stood so is made one: a copy in place
            // instead of a blend over the whole of the upper one.
            if (layer->bottom) merging = wantMergedBottom(frame, *layer, shape, frameWidth, frameHeight);
            layer->used = true;
            layer->lastUsed = frames_;
            i += layer->batches.size();
            within(i);
            lay(renderer, *layer, i - layer->batches.size());
            // The driver starts on the bottom, the frame's dearest copy, while the game hands it
            // the rest: a battle draws some 0.4 frames a second more, for 0.3 ms less a frame.
            if (layer->bottom) SDL_RenderFlush(renderer);
            continue;
        }
        const auto steady = [&](std::size_t k) { return drawnBefore_.seen(batches[k].digest); };
        if (!steady(i)) {
            within(i + 1);
            drawAlone(renderer, frame, i, shape, frameWidth, frameHeight);
            ++i;
            continue;
        }
        // A steady run ends where a layer's batches begin: that layer is laid next.
        Run run;
        run.first = i;
        run.end = steadyRunEnd(frame, i);
        i = run.end;
        bool worth = false;
        if (mayBuild_) {
            measure(frame, run, shape, frameWidth, frameHeight);
            worth = worthALayer(run, frameWidth, frameHeight);
        }
        if (worth) {
            runsBefore_.add(run.key);
            // A run becomes a layer once it has stood in one of the last frames: one that is
            // never drawn twice would cost a layer a frame. One the merged bottom takes in is not
            // made a layer of its own.
            if ((runsBefore_.seen(run.key) || underABottom(frame, run)) && run.first >= merging) wanted_.push_back(run);
        }
        // A run to be a layer once it has stood needs no pictures of its batches meanwhile.
        for (std::size_t k = run.first; k < run.end; ++k) {
            within(k + 1);
            if (!worth) drawAlone(renderer, frame, k, shape, frameWidth, frameHeight);
            else if (!leftOut(k)) drawDarkened(renderer, batches[k], shape(batches[k]), shadeOf(k));
        }
    }
    // Layers are made once the window's frame is drawn: made in its middle, a layer made the
    // driver first finish all the frame had drawn, the game waiting meanwhile. Pictures of
    // moving batches are made at the start of the next frame instead: made here too, they left
    // the layers laid in the next frames waiting for the driver again.
    buildWanted(renderer, frame, shape, frameWidth, frameHeight);
    dropStaleLayers();
    moving_.frameDone();
    for (const auto& batch : batches) drawnBefore_.add(batch.digest);
    drawnBefore_.frameDone();
    runsBefore_.frameDone();
}

}  // namespace platform
