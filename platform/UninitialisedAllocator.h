#pragma once
// An allocator whose containers leave new elements of a plain type uninitialised: a
// picture's pixel buffer is written whole by the decoder right after it is made, and
// clearing megabytes first only to overwrite them cost a large share of a frame.

#include <memory>
#include <type_traits>
#include <utility>

namespace platform {

template <typename T>
class UninitialisedAllocator : public std::allocator<T> {
public:
    template <typename U>
    struct rebind {
        using other = UninitialisedAllocator<U>;
    };

    UninitialisedAllocator() noexcept = default;
    template <typename U>
    UninitialisedAllocator(const UninitialisedAllocator<U>&) noexcept {}

    // Value-initialisation (resize, the size constructor) becomes default-initialisation.
    template <typename U>
    void construct(U* p) noexcept(std::is_nothrow_default_constructible_v<U>) {
        ::new (static_cast<void*>(p)) U;
    }
    template <typename U, typename... Args>
    void construct(U* p, Args&&... args) {
        ::new (static_cast<void*>(p)) U(std::forward<Args>(args)...);
    }
};

}  // namespace platform
