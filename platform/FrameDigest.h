#pragma once
// What one frame shows, summed up while it is drawn: the background it starts from and
// every batch of triangles with its texture (which bitmap, at which change), blending,
// smoothing, clip and geometry. Two frames with the same digest show the same picture, so
// a frame whose digest is the one the window shows already need not be shown again.

#include <cstddef>
#include <cstdint>
#include <span>

namespace platform {

class FrameDigest {
public:
    // A new frame filled with the background colour.
    void restart(std::uint32_t background);
    void add(std::uint64_t value);
    template <typename T>
    void add(std::span<const T> values) {
        addBytes(values.data(), values.size_bytes());
        add(values.size());
    }
    std::uint64_t value() const { return hash_; }

private:
    void addBytes(const void* data, std::size_t size);

    std::uint64_t hash_ = 0;
};

}  // namespace platform
