#pragma once
// The interface fade and slide of the GUI builder: a progress value moved by fadingSpeed
// per tick (up when fadingDirection is 1, else down), after a start delay, drives the
// entity's opacity (with its children's) and/or slides it from an offset to its rest
// position on an eased curve. Elements of a group are staggered by fadingOffset steps;
// maxOffset caps the progress so the whole group arrives together. A fade out can remove
// the entity when it reaches 0.

#include <memory>

#include "qor/plugins/Plugin.h"

namespace qor::plugins {

class Transition : public Plugin {
public:
    CORE_CLASS(Transition, "qor.plugins.Transition", Plugin)

    static constexpr double NOT_CAPTURED = -1000000;

    static std::shared_ptr<Transition> create();
    void construct();

    double fading = 0;
    double fadingSpeed = 0.035;
    int fadingDirection = 0;
    int fadingOffset = 0;
    bool fadingAlpha = false;
    bool fadingKill = false;
    double fadingTime = 0;
    bool fadingSlide = false;
    double slide_dx = 0;
    double slide_dy = 0;
    double slideInitialX = NOT_CAPTURED;
    double slideInitialY = NOT_CAPTURED;
    bool slide_reverse = false;
    int maxOffset = 0;
    int delay = 0;

    void update() override;

private:
    void slide(game::Entity& owner);
};

}  // namespace qor::plugins
