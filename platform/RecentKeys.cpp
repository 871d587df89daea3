/*
 * Keys gather unsorted in now_ during a frame; frameDone sorts them once, so that seen can
 * binary-search each kept frame.
 */
#include "platform/RecentKeys.h"

#include <algorithm>

namespace platform {

bool RecentKeys::seen(std::uint64_t key) const {
    return std::any_of(previous_.begin(), previous_.end(),
                       [key](const auto& frame) { return std::binary_search(frame.begin(), frame.end(), key); });
}

void RecentKeys::frameDone() {
    if (previous_.size() >= static_cast<std::size_t>(frames_))
        std::rotate(previous_.begin(), previous_.begin() + 1, previous_.end());
    else previous_.emplace_back();
    // Once the history is full, this leaves now_ holding the oldest frame's keys, hence the clear
    // below.
    previous_.back().swap(now_);
    std::sort(previous_.back().begin(), previous_.back().end());
    now_.clear();
}

void RecentKeys::clear() {
    previous_.clear();
    now_.clear();
}

}  // namespace platform
