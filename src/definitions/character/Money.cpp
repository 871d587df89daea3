#include "definitions/character/Money.h"

#include <algorithm>
#include <limits>

namespace definitions::character {

int Money::add(int balance, std::int64_t change) {
    // Both fit in 64 bits with room to spare: a change is at most a 32-bit price times a
    // count of units.
    const std::int64_t sum = std::int64_t{balance} + change;
    return static_cast<int>(std::clamp<std::int64_t>(sum, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

}  // namespace definitions::character
