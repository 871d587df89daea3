#pragma once
// Opens the platform headless for one test (an off-screen frame, the virtual clock, the
// dummy sound driver) and resets all of it afterwards, so every test starts clean.

#include <cstdint>

namespace support {

class HeadlessPlatform {
public:
    explicit HeadlessPlatform(int width = 64, int height = 48, std::uint32_t background = 0x000000);
    ~HeadlessPlatform();
    HeadlessPlatform(const HeadlessPlatform&) = delete;
    HeadlessPlatform& operator=(const HeadlessPlatform&) = delete;

    // Runs the event loop for this many 10 ms timer events (the virtual clock advances
    // 10 ms each) with an empty timer action.
    static void advance(int timerEvents);
};

}  // namespace support
