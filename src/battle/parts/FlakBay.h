#pragma once
// The flak bay: its heavy shot is a flak shell that bursts at the aim point and sets off one
// burst fewer than its item's launch count after it.

#include <memory>

#include "battle/parts/HeavyShotBay.h"

namespace battle::parts {

class FlakBay : public HeavyShotBay {
public:
    CORE_CLASS(FlakBay, "battle.parts.FlakBay", HeavyShotBay)

    static std::shared_ptr<FlakBay> create();

protected:
    void fire() override;
};

}  // namespace battle::parts
