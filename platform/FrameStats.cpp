/*
 * Sorts the frame slots of a run into stretches, one for each unbroken series of shown frames
 * under one label, and turns their totals into report lines. Inputs, shown frames and unchanged
 * slots share one record of the last slot, so the calls must come in order of time. Only a shown
 * frame opens a stretch, and a closed one is not taken up again: scenes A, B, A make three.
 */
#include "platform/FrameStats.h"

#include <algorithm>
#include <cstdio>

namespace platform {

void FrameStats::input(double ms) {
    lastInputMs_ = ms;
    lastSlotMs_ = ms;
    longestSinceInputMs_ = 0;
}

// With no slot or input before it, the gap is 0. Once the label has changed but no frame of it was
// shown, the wait goes only into longestSinceInputMs_, which the next stretch takes over when it
// opens.
void FrameStats::slotAt(double ms) {
    const double gap = lastSlotMs_ < 0 ? 0 : ms - lastSlotMs_;
    lastSlotMs_ = ms;
    longestSinceInputMs_ = std::max(longestSinceInputMs_, gap);
    if (stretches_.empty() || stretches_.back().label != label_) return;
    Stretch& s = stretches_.back();
    if (ms - s.firstFrameMs < SETTLING_MS) s.longestGapMs = std::max(s.longestGapMs, gap);
}

void FrameStats::frameShown(double ms, double cpuMs, double drawnArea, double filledPixels) {
    if (stretches_.empty() || stretches_.back().label != label_) {
        Stretch s;
        s.label = label_;
        s.firstFrameMs = ms;
        s.inputBeforeMs = lastInputMs_;
        // The waits on the way in, from the input that led here (from the start without one).
        s.longestGapMs = longestSinceInputMs_;
        stretches_.push_back(std::move(s));
    }
    // Must follow the push above, so that the wait ending at a first frame counts too: input at
    // 2000 and the next slot, a first frame, at 2300 give a gap of 300.
    slotAt(ms);
    Stretch& s = stretches_.back();
    ++s.frames;
    if (ms - s.firstFrameMs < SETTLING_MS) return;
    if (s.settledStartMs < 0) {
        // The first settled frame starts the count: the frames after it are those measured.
        s.settledStartMs = ms;
        s.settledStartCpuMs = cpuMs;
        s.settledStartDrawn = drawnArea;
        s.settledStartFilled = filledPixels;
        return;
    }
    ++s.settledFrames;
    // Pending slots are added only here, so settledUnchanged and settledMs end at the same frame.
    s.settledUnchanged += s.pendingUnchanged;
    s.pendingUnchanged = 0;
    s.settledMs = ms - s.settledStartMs;
    s.settledCpuMs = cpuMs - s.settledStartCpuMs;
    s.settledDrawn = drawnArea - s.settledStartDrawn;
    s.settledFilled = filledPixels - s.settledStartFilled;
}

void FrameStats::slotUnchanged(double ms) {
    slotAt(ms);
    // Only slots of the scene shown, between its settled frames: those after its last frame
    // are counted once another frame of it closes them.
    if (stretches_.empty() || stretches_.back().label != label_) return;
    Stretch& s = stretches_.back();
    if (s.settledStartMs >= 0 && ms >= s.settledStartMs) ++s.pendingUnchanged;
}

std::string FrameStats::report() const {
    std::string text;
    char line[512];
    for (const auto& s : stretches_) {
        // Settled frames at 6010 and 6050 with one unchanged slot between them count as one frame
        // in 40 ms: 25 a second shown, 50 seen.
        const double fps = s.settledMs > 0 ? s.settledFrames * 1000.0 / s.settledMs : 0;
        const double seen = s.settledMs > 0 ? (s.settledFrames + s.settledUnchanged) * 1000.0 / s.settledMs : 0;
        // Without counted frames the totals are still 0, and dividing by 1 gives zeros.
        const double frames = std::max(s.settledFrames, 1);
        const double cpuPerFrame = s.settledCpuMs / frames;
        std::snprintf(line, sizeof line,
                      "scene %s first_frame_ms %.0f input_before_ms %.0f frames %d settled_frames %d "
                      "settled_seconds %.2f settled_cpu_ms_per_frame %.1f settled_frames_per_second %.1f "
                      "settled_unchanged_slots %d settled_frames_seen_per_second %.1f settled_drawn_area_per_frame %.0f "
                      "settled_filled_pixels_per_frame %.0f longest_gap_ms %.0f\n",
                      s.label.empty() ? "-" : s.label.c_str(), s.firstFrameMs, s.inputBeforeMs, s.frames,
                      s.settledFrames, s.settledMs / 1000, cpuPerFrame, fps, s.settledUnchanged, seen,
                      s.settledDrawn / frames, s.settledFilled / frames, s.longestGapMs);
        text += line;
    }
    return text;
}

}  // namespace platform
