#pragma once
// The end of a lost battle. A lost ordinary or mission battle costs the cargo and the ship:
// the player flies on in a new escape pod. A lost battle of the main story ends the game
// played since the last save: the saved profiles are read again and the game goes back to
// the main menu. Texts and title icon by the loss: "gameover", "questlost" when the battle
// cost a mission too, else "battlelost" (a story's pirate beats the ship, not the story).

#include <memory>
#include <string>

#include "dialog/DialogPrompt.h"

namespace definitions::ship {
class ShipDefinition;
}

namespace gui {

class GameOver : public dialog::DialogPrompt {
public:
    CORE_CLASS(GameOver, "gui.GameOver", dialog::DialogPrompt)

    static std::shared_ptr<GameOver> create();

    bool questBattle = false;
    bool mainQuest = false;
    bool questLost = false;  // the battle lost took a mission from the player
    std::string context;  // the quotes section of the loss

    void _init() override;
    void _remove() override;

    // The escape pod a player who lost a ship flies on in: ship template 23, else the
    // first template of the escape class, else template 0; none without templates.
    static std::shared_ptr<definitions::ship::ShipDefinition> escapePodTemplate();

private:
    void loseShipAndCargo();
    void backToMenu();
    // Whether "save.dat" reads back as saved data with profiles to return to.
    static bool saveReadable();
};

}  // namespace gui
