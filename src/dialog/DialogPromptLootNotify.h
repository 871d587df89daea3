#pragma once
// The talk item of the loot of a won battle: cash and goods worked out for a level and paid
// to the player as soon as the item is made (not when it is shown).

#include <memory>
#include <vector>

#include "dialog/DialogPromptCharacterTalk.h"

namespace definitions {
class TradeableDefinition;
}

namespace dialog {

class DialogPromptLootNotify : public DialogPromptCharacterTalk {
public:
    CORE_CLASS(DialogPromptLootNotify, "dialog.DialogPromptLootNotify", DialogPromptCharacterTalk)

    using Goods = std::vector<std::shared_ptr<definitions::TradeableDefinition>>;

    static constexpr int ITEM_LIMIT = 10;  // outside a battle's own count of crates

    static std::shared_ptr<DialogPromptLootNotify> create();
    void construct();

    int level = 0;
    int rewardCash = 0;
    // The goods given, with one empty entry at the end (the display shows the credits there).
    Goods rewardItems;

    // Works out the cash and the goods for the level and gives them to the player.
    virtual void workOutLoot();

private:
    void giveGoods(int count, int cashValue);
};

}  // namespace dialog
