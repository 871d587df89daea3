// The run's frame figures: one stretch per scene shown, its first frame and the input before
// it, and its frames a second, processor time and pixels a frame once it has settled; the frame slots
// that found the window showing the scene as it stood count as frames seen, not as frames shown.

#include <gtest/gtest.h>

#include "platform/FrameStats.h"

using platform::FrameStats;

TEST(FrameStats, EachSceneShownIsAStretchMeasuredOnceSettled) {
    FrameStats stats;
    stats.label("Loader");
    stats.frameShown(900, 50);
    stats.frameShown(950, 80);
    stats.input(1000);
    stats.label("Menu");
    // The menu's first frame 200 ms after the click; a frame every 50 ms at 20 ms of processor
    // time each, drawing 1000 pixels of the window and filling 3000: its first second is left
    // out, and so are the pixels of its first frames, dearer ones.
    for (int i = 0; i <= 60; ++i) {
        const double drawn = i <= 20 ? 5000.0 * i : 100000 + 1000.0 * (i - 20);
        stats.frameShown(1200 + 50 * i, 100 + 20 * i, 50000 + drawn, 3 * drawn);
    }
    ASSERT_EQ(stats.stretches().size(), 2u);
    const auto& loader = stats.stretches()[0];
    EXPECT_EQ(loader.label, "Loader");
    EXPECT_EQ(loader.firstFrameMs, 900);
    EXPECT_EQ(loader.inputBeforeMs, -1);
    EXPECT_EQ(loader.frames, 2);
    EXPECT_EQ(loader.settledFrames, 0);
    const auto& menu = stats.stretches()[1];
    EXPECT_EQ(menu.firstFrameMs, 1200);
    EXPECT_EQ(menu.inputBeforeMs, 1000);
    EXPECT_EQ(menu.frames, 61);
    EXPECT_EQ(menu.settledFrames, 40);  // frames 21 to 60, after the one at 1 s
    EXPECT_DOUBLE_EQ(menu.settledMs, 2000);
    EXPECT_DOUBLE_EQ(menu.settledCpuMs, 800);
    const std::string report = stats.report();
    EXPECT_NE(report.find("scene Menu first_frame_ms 1200 input_before_ms 1000 frames 61 settled_frames 40 "
                          "settled_seconds 2.00 settled_cpu_ms_per_frame 20.0 settled_frames_per_second 20.0 "
                          "settled_unchanged_slots 0 settled_frames_seen_per_second 20.0 "
                          "settled_drawn_area_per_frame 1000 settled_filled_pixels_per_frame 3000"),
              std::string::npos)
        << report;
}

TEST(FrameStats, UnchangedSlotsBetweenSettledFramesAreSeenNotShown) {
    FrameStats stats;
    stats.label("Port");
    stats.slotUnchanged(500);  // before the port's first frame: no stretch yet
    stats.frameShown(1000, 0);
    stats.slotUnchanged(1500);  // within the first second: not measured
    // Settled from 2000 on: a frame every 50 ms and an unchanged slot between each two.
    for (int i = 0; i <= 20; ++i) {
        stats.frameShown(2000 + 50 * i, 10 * i);
        stats.slotUnchanged(2025 + 50 * i);
    }
    // The slot after the last frame is left out (no frame closes it), and so are the slots
    // after the scene changed, which belong to no frame of the port.
    stats.label("Map");
    stats.slotUnchanged(3100);
    const auto& port = stats.stretches().back();
    EXPECT_EQ(port.settledFrames, 20);
    EXPECT_EQ(port.settledUnchanged, 20);
    EXPECT_DOUBLE_EQ(port.settledMs, 1000);
    EXPECT_NE(stats.report().find("settled_frames_per_second 20.0 settled_unchanged_slots 20 "
                                  "settled_frames_seen_per_second 40.0"),
              std::string::npos)
        << stats.report();
}

TEST(FrameStats, TheLongestWaitOnTheWayIntoASceneRunsFromTheInputToItsFirstSecond) {
    FrameStats stats;
    stats.label("Map");
    stats.frameShown(0, 0);
    stats.frameShown(500, 0);  // a long wait before the click: not the battle's
    stats.frameShown(510, 0);
    stats.input(520);
    // The fade out of the map, then a dark slot 140 ms late, then the battle; a frame 90 ms
    // late inside the battle's first second counts, one 300 ms late after it does not.
    for (double ms : {530.0, 540.0, 550.0}) stats.frameShown(ms, 0);
    stats.slotUnchanged(690);
    stats.label("Battle");
    stats.frameShown(700, 0);
    stats.frameShown(790, 0);
    stats.frameShown(2500, 0);
    stats.frameShown(2800, 0);
    ASSERT_EQ(stats.stretches().size(), 2u);
    EXPECT_DOUBLE_EQ(stats.stretches()[0].longestGapMs, 500);  // from its first frame: no input before it
    EXPECT_DOUBLE_EQ(stats.stretches()[1].longestGapMs, 140);
    EXPECT_NE(stats.report().find("longest_gap_ms 140\n"), std::string::npos) << stats.report();
}
