#pragma once
// Sums of money. A balance is a 32-bit integer; a sum that would pass either end of that
// range stops at the end instead of wrapping round to the other sign (a fortune turned into
// a debt, which the map would then wipe out).

#include <cstdint>

namespace definitions::character {

class Money {
public:
    // balance + change, held within the 32-bit range.
    static int add(int balance, std::int64_t change);
};

}  // namespace definitions::character
