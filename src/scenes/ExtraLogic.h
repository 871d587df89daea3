#pragma once
// The hook through which a scripted battle gets behaviour of its own, chosen by the battle's
// `extraLogic` name and updated every tick. One script exists, "quest1_transport": once the
// enemy flagship has lost a fifth of its health, a friendly warship armed with the special
// weapon of the item list's twelfth record enters from behind the player's ship, and the
// story dialog opens over the battle.

#include <memory>
#include <string>

#include "core/Object.h"

namespace definitions::ship {
class ShipDefinition;
}

namespace scenes {

class BattleScene;

class ExtraLogic : public core::Object {
public:
    // Registered as "battle.ExtraLogic", its name before it moved here: JSON naming it reads back
    // as this class (docs/architecture.md, names registered under another package).
    CORE_CLASS(ExtraLogic, "battle.ExtraLogic", core::Object)

    static constexpr const char* QUEST1_TRANSPORT = "quest1_transport";
    static constexpr double QUEST1_HEALTH_SHARE = 0.8;
    static constexpr int ALLY_LEVEL = 40;
    static constexpr double ALLY_BEHIND = 1000;
    static constexpr int ALLY_WEAPON = 11;  // the item record the ally's bays carry
    static constexpr int QUEST1_DIALOG = 35;
    static constexpr const char* QUEST1_DIALOG_FILE = "dialog_derader.dat";

    static std::shared_ptr<ExtraLogic> create();

    bool quest1_initialized = false;

    virtual void update(BattleScene& scene);
    // The hull with every bay carrying the special weapon; without that record it keeps its own.
    static std::shared_ptr<definitions::ship::ShipDefinition> armAlly(
        const std::shared_ptr<definitions::ship::ShipDefinition>& hull);

private:
    void bringInAlly(BattleScene& scene);
    // The ally's hull, its bays all carrying the special weapon.
    static std::shared_ptr<definitions::ship::ShipDefinition> allyHull();
};

}  // namespace scenes
