#pragma once
// The sign of a save in a game scene: it sits in the top-right corner above the interface
// with its two pictures (saved, failed) ready. It shows nothing until told of a save;
// showSave then shows the matching picture for a few seconds.

#include <memory>

#include "qor/game/Entity.h"

namespace qor::templates {

class SavingIndicator : public game::Entity {
public:
    CORE_CLASS(SavingIndicator, "qor.templates.SavingIndicator", game::Entity)

    static constexpr int SHOW_TICKS = 300;

    static std::shared_ptr<SavingIndicator> create();

    std::shared_ptr<flash::display::Image> failed;
    std::shared_ptr<flash::display::Image> ok;
    int errorDisplayTicks = 0;  // ticks the shown picture stays

    // Shows how a save ended.
    virtual void showSave(bool succeeded);

    void _init() override;
    void _update() override;
};

}  // namespace qor::templates
