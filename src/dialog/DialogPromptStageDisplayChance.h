#pragma once
// The roll of a gamble, shown before the answer counts: a bar red on its left up to the
// chance of failure and green beyond, a marker that swings across it with a shrinking swing
// and settles where the roll landed, then a green or red light and "Click to continue". The
// outcome was settled when the answer was made; this only reveals it. A click during the
// swing skips to the end; a click after it completes the display.

#include <memory>

#include "dialog/DialogPromptStageDisplayTalk.h"

namespace screens {
class Bar;
}

namespace dialog {

class DialogPromptRandomChance;

class DialogPromptStageDisplayChance : public DialogPromptStageDisplayTalk {
public:
    CORE_CLASS(DialogPromptStageDisplayChance, "dialog.DialogPromptStageDisplayChance", DialogPromptStageDisplayTalk)

    static constexpr int SETTLE_START = 40;  // ticks before the marker's rest point moves
    static constexpr int SETTLE_TICKS = 100;
    static constexpr int SWING_END = 250;  // the swing has died out; the result shows after
    static constexpr int CLICK_GUARD = 10;  // clicks this early are ignored

    static std::shared_ptr<DialogPromptStageDisplayChance> create(const std::shared_ptr<DialogPromptRandomChance>& item);

    double target = 0;  // the failure zone, as a fraction of the bar
    double actual = 0;  // where the roll landed
    Ptr barBase;
    Ptr barRed;
    Ptr barWidget;
    Ptr light;
    std::shared_ptr<qor::flash::display::Image> greenLight;
    std::shared_ptr<qor::flash::display::Image> redLight;
    Ptr clickToContinue;
    bool complete = false;

    void setup(const std::shared_ptr<DialogPromptCharacterTalk>& item) override;
    void _update() override;
    // A standard slider bar on the prompt's layer (not used by the roll itself).
    virtual std::shared_ptr<screens::Bar> createBar();

    // The marker's offset from the bar's centre at tick t, for a bar w wide.
    static double markerOffset(int t, double w, double actual);

private:
    Ptr barPart(const char* image);
};

}  // namespace dialog
