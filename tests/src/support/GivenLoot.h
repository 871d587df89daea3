#pragma once
// The loot prompt of a won battle with the rewards a test gives, instead of those drawn for a
// level: its one stage shows the loot and an OK.

#include <memory>

#include "dialog/DialogPrompt.h"
#include "dialog/DialogPromptLootNotify.h"
#include "dialog/DialogPromptStage.h"

namespace support {

class GivenLoot : public dialog::DialogPrompt {
public:
    std::shared_ptr<dialog::DialogPromptLootNotify> loot;
    void _init() override {
        createStage();
        current->talk.push_back(loot);
        addOption("OK");
        setStage(current);
    }
};

}  // namespace support
