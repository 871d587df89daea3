/*
 * Builds the opponent's portrait and places it once, during construction, from the size of its
 * frame.
 */
#include "gui/EnemyPortrait.h"

#include "definitions/character/CharacterDefinition.h"
#include "qor/Config.h"

namespace gui {

std::shared_ptr<EnemyPortrait> EnemyPortrait::create(
    const std::shared_ptr<definitions::character::CharacterDefinition>& c) {
    auto p = std::make_shared<EnemyPortrait>();
    p->construct(c);
    return p;
}

void EnemyPortrait::construct(const std::shared_ptr<definitions::character::CharacterDefinition>& c) {
    character = c;
    Portrait::construct("gui0", (c ? c->portraitName : std::string()) + ".png", "enemypanel.png");
    const double w = frame ? frame->getWidth() : PANEL_WIDTH;
    const double h = frame ? frame->getHeight() : PANEL_HEIGHT;
    // The position is the panel's centre, hence the half sizes: with the fallback of 200 by 150 it
    // lies 100 left of the right edge and 75 down.
    position->x = qor::Config::gameWindowWidth - 0.5 * w;
    position->y = 0.5 * h;
}

CORE_REGISTER(EnemyPortrait) { b.field("character", &EnemyPortrait::character); }

}  // namespace gui
