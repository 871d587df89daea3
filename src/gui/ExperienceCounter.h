#pragma once
// "+N XP" rising from where experience was earned (a profitable sale, a won fight); making
// it books the experience on the running player. It rises half a unit a tick and fades out.

#include <memory>

#include "qor/game/Entity.h"

namespace gui {

class ExperienceCounter : public qor::game::Entity {
public:
    CORE_CLASS(ExperienceCounter, "gui.ExperienceCounter", qor::game::Entity)

    static constexpr std::uint32_t COLOUR = 0xFF00D8FFu;
    static constexpr double RISE = 0.5;
    static constexpr int LIFE_TICKS = 100;
    static constexpr int FADE_TICKS = 40;

    static std::shared_ptr<ExperienceCounter> create(int xp);
    void construct(int xp);
    void construct() { construct(0); }

    int xp = 0;

    void _update() override;
};

}  // namespace gui
