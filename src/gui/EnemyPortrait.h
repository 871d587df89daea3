#pragma once
// The opponent's face in battle: a portrait in the enemy panel frame, flush against the top
// and right edges of the game screen.

#include <memory>

#include "dialog/Portrait.h"

namespace definitions::character {
class CharacterDefinition;
}

namespace gui {

class EnemyPortrait : public dialog::Portrait {
public:
    CORE_CLASS(EnemyPortrait, "gui.EnemyPortrait", dialog::Portrait)

    // The size the panel is placed by when its picture is missing.
    static constexpr double PANEL_WIDTH = 200;
    static constexpr double PANEL_HEIGHT = 150;

    static std::shared_ptr<EnemyPortrait> create(const std::shared_ptr<definitions::character::CharacterDefinition>& character);
    void construct(const std::shared_ptr<definitions::character::CharacterDefinition>& character);
    void construct() { construct(nullptr); }

    std::shared_ptr<definitions::character::CharacterDefinition> character;
};

}  // namespace gui
