#pragma once
// The prompt that offers the player, in a battle, to throw the whole cargo overboard in
// order to flee ("Drop Cargo" or "Cancel"). Opening it is what the cargo-flee device does;
// its panel and choices arrive with the battle's prompts.

#include <memory>

#include "qor/game/Entity.h"

namespace battle {

class DropCargoNotify : public qor::game::Entity {
public:
    CORE_CLASS(DropCargoNotify, "battle.DropCargoNotify", qor::game::Entity)

    static std::shared_ptr<DropCargoNotify> create();
};

}  // namespace battle
