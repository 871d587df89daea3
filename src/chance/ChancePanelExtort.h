#pragma once
// A ransom demand: pay it, or refuse and face the extorting captain.

#include <memory>
#include <string>

#include "chance/ChancePanelBase.h"

namespace chance {

class ChancePanelExtort : public ChancePanelBase {
public:
    CORE_CLASS(ChancePanelExtort, "chance.ChancePanelExtort", ChancePanelBase)

    static std::shared_ptr<ChancePanelExtort> create(const Npc& source = nullptr);
    void construct(const Npc& source = nullptr);

    int money = 0;  // the ransom
    Npc source;     // the extorting ship

    void _update() override;
    std::string getTitle() override { return "Extortion:"; }
    std::string text() override;
    std::string okName() override { return "Fight!"; }
    std::string otherName() override { return "Pay Ransom"; }
    void _okHit() override;
    void _otherHit() override;
};

}  // namespace chance
