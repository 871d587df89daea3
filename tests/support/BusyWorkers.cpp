/*
 * Occupies the decoding workers with callbacks that spin until the destructor releases them; the
 * constructor returns only once enough of them are spinning.
 */
#include "support/BusyWorkers.h"

#include <algorithm>
#include <thread>

namespace support {

BusyWorkers::BusyWorkers(const std::string& png) {
    const unsigned cores = std::thread::hardware_concurrency();
    // One core is left over: 8 cores give 7, while 1 or an unknown 0 gives 1, before the cap at
    // MOST_WORKERS.
    const int workers = static_cast<int>(std::clamp(cores > 1 ? cores - 1 : 1u, 1u, platform::PictureDecoder::MOST_WORKERS));
    for (unsigned i = 0; i < platform::PictureDecoder::MOST_WORKERS; ++i)
        blockers_.push_back(platform::PictureDecoder::decodeFile(png, [this](const std::uint32_t*, int, int) {
            ++busy_;
            while (!release_) std::this_thread::yield();
        }));
    while (busy_ < workers) std::this_thread::yield();
}

BusyWorkers::~BusyWorkers() {
    release_ = true;
    for (const auto& b : blockers_) platform::PictureDecoder::take(b);
}

}  // namespace support
