#include "platform/FrameDigest.h"

#include <cstring>

namespace platform {

namespace {

// FNV-1a over 64-bit words: a frame's few thousand numbers sum up in microseconds, and two
// different frames sum up alike with a negligible chance.
constexpr std::uint64_t OFFSET = 0xcbf29ce484222325ull;
constexpr std::uint64_t PRIME = 0x100000001b3ull;

}  // namespace

void FrameDigest::restart(std::uint32_t background) {
    hash_ = OFFSET;
    add(background);
}

void FrameDigest::add(std::uint64_t value) {
    hash_ ^= value;
    hash_ *= PRIME;
}

void FrameDigest::addBytes(const void* data, std::size_t size) {
    const auto* bytes = static_cast<const unsigned char*>(data);
    std::size_t i = 0;
    for (; i + sizeof(std::uint64_t) <= size; i += sizeof(std::uint64_t)) {
        std::uint64_t word = 0;
        std::memcpy(&word, bytes + i, sizeof word);
        add(word);
    }
    if (i < size) {
        std::uint64_t tail = 0;
        std::memcpy(&tail, bytes + i, size - i);
        add(tail);
    }
}

}  // namespace platform
