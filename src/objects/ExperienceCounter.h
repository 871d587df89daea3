#pragma once
// The counter of experience gained ("+25 XP"), where an enemy ship broke up or goods were
// sold. Making it gives the experience to the player; it then rises and fades in the
// coordinates its caller gave it, so it moves with the scene's camera, and keeps inside the
// view so that it is read whole.

#include <memory>

#include "objects/Floater.h"

namespace objects {

class ExperienceCounter : public Floater {
public:
    CORE_CLASS(ExperienceCounter, "objects.ExperienceCounter", Floater)

    static constexpr int HOLD_TICKS = 100;

    // The caller places it afterwards.
    static std::shared_ptr<ExperienceCounter> create(int xp);
    void construct(int amount);
    void construct() { construct(0); }

    int xp = 0;

    void _update() override;

private:
    void keepInView();
};

}  // namespace objects
