#pragma once
// An event at the port (a famine, a plague, a strike...), told with its picture; an event that
// charges a docking fee asks for it, or the ship leaves.

#include <memory>
#include <string>

#include "chance/ChancePanelBase.h"

namespace definitions::event {
class EventDefinition;
}

namespace chance {

class ChancePanelPanicEvent : public ChancePanelBase {
public:
    CORE_CLASS(ChancePanelPanicEvent, "chance.ChancePanelPanicEvent", ChancePanelBase)

    static std::shared_ptr<ChancePanelPanicEvent> create(
        const std::shared_ptr<definitions::event::EventDefinition>& event = nullptr);
    void construct(const std::shared_ptr<definitions::event::EventDefinition>& event = nullptr);

    std::shared_ptr<definitions::event::EventDefinition> panicEvent;

    bool chargesFee() const;
    int fee() const;

    void _update() override;
    std::string getTitle() override;
    std::string getTitleIcon() const override { return ""; }
    std::string getPortraitName() const override;
    std::string text() override;
    std::string okName() override { return chargesFee() ? "Leave" : "OK"; }
    std::string otherName() override { return chargesFee() ? "Pay Fee" : ""; }
    void _okHit() override;
    void _otherHit() override;
};

}  // namespace chance
