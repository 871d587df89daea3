#pragma once
// The keys met in the last few frames: a batch, a run or a picture that came in one of them
// counts as steady, or as worth keeping. The oldest frame's list is reused for the newest, so
// a warmed-up frame allocates nothing.

#include <cstdint>
#include <vector>

namespace platform {

class RecentKeys {
public:
    explicit RecentKeys(int frames) : frames_(frames) {}

    // Met in this frame.
    void add(std::uint64_t key) { now_.push_back(key); }
    // Met in one of the last frames (this one's keys count once it is done).
    bool seen(std::uint64_t key) const;
    // This frame's keys become the newest frame's; the oldest frame's go.
    void frameDone();
    void clear();

private:
    int frames_;
    std::vector<std::vector<std::uint64_t>> previous_;  // each sorted, newest last
    std::vector<std::uint64_t> now_;
};

}  // namespace platform
