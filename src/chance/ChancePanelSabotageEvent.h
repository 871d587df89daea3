/*
 * Declares a notice that supplies its own wording and picture and overrides neither button, so
 * closing it has no sabotage work left to do.
 */
#pragma once
// The notice of a sabotage aboard the player's ship: its effects strike at once.

#include <memory>
#include <string>

#include "chance/ChancePanelBase.h"

namespace definitions::event {
// Naming the class is enough here because the header only holds pointers to it; the .cpp includes
// the full definition.
class SabotageDefinition;
}

namespace chance {

class ChancePanelSabotageEvent : public ChancePanelBase {
public:
    CORE_CLASS(ChancePanelSabotageEvent, "chance.ChancePanelSabotageEvent", ChancePanelBase)

    static std::shared_ptr<ChancePanelSabotageEvent> create(
        const std::shared_ptr<definitions::event::SabotageDefinition>& event = nullptr);
    void construct(const std::shared_ptr<definitions::event::SabotageDefinition>& event = nullptr);

    // May be null, as the default argument of create allows.
    std::shared_ptr<definitions::event::SabotageDefinition> sabotageEvent;

    std::string getPortraitName() const override;
    std::string getTitleIcon() const override { return ""; }
    std::string getTitle() override { return ""; }
    std::string text() override;
};

}  // namespace chance
