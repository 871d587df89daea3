/*
 * Starts each test on a freshly reset, headless Lib, steps its event loop by a counted number of
 * timer events, and resets Lib and Files when the object goes.
 */
#include "support/HeadlessPlatform.h"

#include "platform/Files.h"
#include "platform/Lib.h"
#include "platform/Timer.h"

namespace support {

HeadlessPlatform::HeadlessPlatform(int width, int height, std::uint32_t background) {
    platform::Lib::reset();
    platform::Lib::setHeadless(true);
    platform::Lib::create(nullptr, width, height, 60, background, 0, "test");
}

HeadlessPlatform::~HeadlessPlatform() {
    platform::Lib::reset();
    platform::Files::reset();
}

void HeadlessPlatform::advance(int timerEvents) {
    auto timer = platform::Timer::create(10);
    timer->start();
    // The stop count is absolute: after 7 events, advance(3) stops at 10.
    platform::Lib::stopAfterTimerEvents(platform::Lib::timerEvents() + timerEvents);
    platform::Lib::run();
    platform::Lib::stopAfterTimerEvents(0);
}

}  // namespace support
