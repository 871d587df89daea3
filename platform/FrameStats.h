#pragma once
// The figures of a run's frames, for measuring (--stats FILE): when the first frame was shown,
// and for each stretch of the run that showed one scene (named by the game, see
// Lib::setFrameLabel) when its first frame came, how long after the last scripted or typed
// input, and how many frames it showed in how much real and processor time once it had
// settled (its first second left out: pictures decoded, the renderer warming up), and how
// many pixels those frames drew: the area of the window drawn again (where the window keeps
// its picture, only what changed) and the pixels the driver filled to draw it (every draw's
// own, over each other, the layers and pictures made for later frames among them), against
// which a frame's cost can be judged. And the longest wait between two frame slots (shown or
// unchanged) from the input before a stretch's first frame to the end of its first second: how
// long the picture stood still on the way into the scene (the fade out of the scene before, the
// dark ticks, the set-up), which a frame rate does not show.
//
// Two counts of frames are kept. A frame shown is one drawn and presented. A frame slot in
// which the window already showed the scene as it stood (nothing moved since the last frame:
// a port between two steps of its walking figures) draws nothing and shows nothing again;
// the player sees the right picture at that moment, so such slots count as frames seen,
// beside the frames shown: "frames a second" counts the frames shown, "frames seen a second"
// those and the unchanged slots between them. A slot the loop missed because a frame came
// late is in neither: that is the loss.

#include <string>
#include <string_view>
#include <vector>

namespace platform {

class FrameStats {
public:
    static constexpr double SETTLING_MS = 1000;

    struct Stretch {
        std::string label;
        double firstFrameMs = 0;      // since the program started
        double inputBeforeMs = -1;    // the last input before that frame, or -1
        int frames = 0;               // frames shown in the whole stretch
        int settledFrames = 0;        // of those, after its first second
        double settledStartMs = -1;   // real and processor time at the first of those
        double settledStartCpuMs = 0;
        double settledMs = 0;         // real and processor time from then to its last frame
        double settledCpuMs = 0;
        double settledStartDrawn = 0;  // the area drawn and pixels filled so far at the first
        double settledStartFilled = 0;
        double settledDrawn = 0;       // and from then to its last frame
        double settledFilled = 0;
        int settledUnchanged = 0;     // unchanged slots between the settled frames
        int pendingUnchanged = 0;     // unchanged slots since the last frame shown
        double longestGapMs = 0;      // between two slots, from the input before to its first second
    };

    // The scene whose picture the next frames show.
    void label(std::string_view name) { label_ = name; }
    // Input reached the game at that time.
    void input(double ms);
    // A frame was shown in the window at that real and processor time, the area of the window
    // drawn and the pixels filled so far being these (totals since the window opened).
    void frameShown(double ms, double cpuMs, double drawnArea = 0, double filledPixels = 0);
    // A frame slot came when the window already showed the scene as it stands.
    void slotUnchanged(double ms);

    const std::vector<Stretch>& stretches() const { return stretches_; }
    // One line a stretch: "scene NAME first_frame_ms N input_before_ms N frames N
    // settled_frames N settled_seconds N settled_cpu_ms_per_frame N settled_frames_per_second N
    // settled_unchanged_slots N settled_frames_seen_per_second N settled_drawn_area_per_frame N
    // settled_filled_pixels_per_frame N longest_gap_ms N".
    std::string report() const;

private:
    std::string label_;
    double lastInputMs_ = -1;
    // The last frame slot (or the last input, when none came since) and the longest wait between
    // two of them since the last input.
    double lastSlotMs_ = -1;
    double longestSinceInputMs_ = 0;
    // A frame slot came at that time: the wait since the one before counts against the stretch
    // shown while in its first second.
    void slotAt(double ms);
    std::vector<Stretch> stretches_;
};

}  // namespace platform
