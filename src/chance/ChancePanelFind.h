#pragma once
// Something found: floating crates, ruins, a wreck's cargo or a planet's cache. The find goes
// into the player's stores or hold when the notice is first shown.

#include <memory>
#include <string>

#include "chance/ChancePanelBase.h"

namespace chance {

class ChancePanelFind : public ChancePanelBase {
public:
    CORE_CLASS(ChancePanelFind, "chance.ChancePanelFind", ChancePanelBase)

    static constexpr int VALUE_PER_LEVEL = 500;

    // With no item the notice draws one worth up to the player's level times 500.
    static std::shared_ptr<ChancePanelFind> create(const std::shared_ptr<definitions::TradeableDefinition>& item = nullptr);
    void construct(const std::shared_ptr<definitions::TradeableDefinition>& item = nullptr);

    std::shared_ptr<definitions::TradeableDefinition> item;

    void _init() override;
    std::string getTitle() override;
    std::string text() override;

private:
    bool onPlanet();
};

}  // namespace chance
