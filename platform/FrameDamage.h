#pragma once
// Which parts of a window's frame differ from the last frame drawn, so that a window whose
// back buffer keeps its picture between frames redraws only those: a port where one light
// blinks and one figure walks draws a few cells instead of the whole frame.
//
// The frame is cut into cells of CELL pixels square. A cell's key sums up, in drawing order,
// every triangle that may reach it (its bitmap and how far its pixels have changed, its
// blending, smoothing and clip, and its corners, texture places and colours): a cell whose
// key is not the last frame's may show something else, and is damaged. Every triangle lies
// within the cells of its bounding box, so a cell whose key stayed shows what it showed.
// Where an opaque picture covers a cell (OpaqueCover), what is drawn under it there shows
// nothing and is left out of its key: a battle's cloud drifting under a ship's hull that
// stands still, or a ship passing behind a panel, changes none of the cells they cover.
// Given the batches as the window draws them (the clear parts of large pictures left out), a
// picture that moves changes only the cells it shows something in: the battle's drifting cloud
// and the props that cross the field leave the cells of their clear margins alone.
//
// The damaged cells are given back as a few rectangles that never overlap: each costs every
// batch over it a draw of its own, so rectangles are joined while there are too many.

#include <cstdint>
#include <functional>
#include <vector>

#include "platform/CoveredCells.h"
#include "platform/FrameList.h"
#include "platform/OpaqueCover.h"

namespace platform {

class FrameDamage {
public:
    using Piece = CoveredCells::Piece;

    // Cells of 16 pixels and up to 24 rectangles fit the damage closer than 32 and 12 did: a
    // battle ship moved by a pixel is redrawn over less of the backdrop around it, which spares
    // more drawing than the extra draws over more rectangles cost (a battle's frame 1.8 ms less).
    static constexpr int CELL = 16;
    // Rectangles left at most once joined.
    static constexpr std::size_t MOST_RECTANGLES = 24;

    // The frame's cells against those of the last frame measured: the rectangles of the frame
    // that differ, within the frame; all of it for the first frame, after forget(), or when
    // the frame's size or background changed. Given the cells the frame's opaque pictures cover
    // (numbered as its batches, in cells of CELL pixels), what lies under them is left out.
    // Given a shape, each batch is keyed as the shape gives it (as the window draws it), else
    // as the frame holds it. Valid until the next call.
    using Shape = std::function<FrameList::Geometry(const FrameList::Batch&)>;
    const std::vector<Piece>& measure(const FrameList& frame, int frameWidth, int frameHeight,
                                      const OpaqueCover* cover = nullptr, const Shape& shape = {});
    // The next frame is damaged everywhere (the window lost its picture).
    void forget();

    // The area of the last rectangles, in pixels.
    double damagedArea() const;
    // Whether the last rectangles are the whole frame.
    bool whole() const;

private:
    void keyCells(const FrameList& frame, const OpaqueCover* cover, const Shape& shape);
    void findRectangles();
    // Joins the two rectangles whose joining adds the least area, then every rectangle the
    // join overlaps, so that none overlap.
    void joinCheapestPair();
    void absorbOverlaps(std::size_t into);

    int width_ = 0, height_ = 0, columns_ = 0, rows_ = 0;
    std::uint32_t background_ = 0;
    bool known_ = false;  // the last frame's keys stand for the window's picture
    std::vector<std::uint64_t> keys_, lastKeys_;
    std::vector<std::uint8_t> damaged_;
    struct Cells {
        int c0, r0, c1, r1;  // end exclusive
    };
    std::vector<Cells> cells_;
    std::vector<std::size_t> open_, next_;  // runs of cells still growing, row by row
    std::vector<Piece> rectangles_;
};

}  // namespace platform
