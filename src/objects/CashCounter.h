#pragma once
// The counter of money gained ("$1,000"). Making it gives the money to the player; it then
// rises and fades in the coordinates its caller gave it, like the experience counter.

#include <memory>

#include "objects/Floater.h"

namespace objects {

class CashCounter : public Floater {
public:
    CORE_CLASS(CashCounter, "objects.CashCounter", Floater)

    static constexpr int HOLD_TICKS = 100;

    // The caller places it afterwards.
    static std::shared_ptr<CashCounter> create(int cash);
    void construct(int amount);
    void construct() { construct(0); }

    int cash = 0;

    void _update() override;
};

}  // namespace objects
