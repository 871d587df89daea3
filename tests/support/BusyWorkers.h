#pragma once
// Keeps every worker that decodes pictures busy for as long as it lives, so that a picture
// asked for meanwhile waits in the queue: what the game does against the real clock when the
// workers are behind.

#include <atomic>
#include <string>
#include <vector>

#include "platform/PictureDecoder.h"

namespace support {

class BusyWorkers {
public:
    // `png` is any picture file the workers can decode; they hold on to it until released.
    explicit BusyWorkers(const std::string& png);
    ~BusyWorkers();
    BusyWorkers(const BusyWorkers&) = delete;
    BusyWorkers& operator=(const BusyWorkers&) = delete;

private:
    std::atomic<int> busy_{0};
    std::atomic<bool> release_{false};
    std::vector<platform::PictureDecoder::Ticket> blockers_;
};

}  // namespace support
