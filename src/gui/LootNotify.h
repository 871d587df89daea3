#pragma once
// The loot of a won battle: the reward cash and items for the beaten captain's level (and
// the crates gathered in the battle). The battle sets the prompt's character to the enemy
// and waits for it to close before it ends.

#include <memory>

#include "dialog/DialogPrompt.h"

namespace gui {

class LootNotify : public dialog::DialogPrompt {
public:
    CORE_CLASS(LootNotify, "gui.LootNotify", dialog::DialogPrompt)

    static std::shared_ptr<LootNotify> create();
    void construct();

    void _init() override;
};

}  // namespace gui
