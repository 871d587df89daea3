// The run's frame figures: one stretch per scene shown, its first frame and the input before
// it, and its frames a second and processor time a frame once it has settled.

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
    // time each: its first second is left out.
    for (int i = 0; i <= 60; ++i) stats.frameShown(1200 + 50 * i, 100 + 20 * i);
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
                          "settled_seconds 2.00 settled_cpu_ms_per_frame 20.0 settled_frames_per_second 20.0"),
              std::string::npos)
        << report;
}
