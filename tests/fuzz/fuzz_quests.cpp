// Feeds arbitrary bytes to the quest loader as a quest file of either kind, then copies
// each quest as a running quest does and asks its stages the questions the game asks.

#include <cstdint>
#include <string>

#include "FuzzTarget.h"
#include "core/Trace.h"
#include "definitions/quest/QuestDefinition.h"
#include "qor/data/DataFile.h"
#include "qor/tools/Reflection.h"

VELLUMAR_FUZZ_TARGET(fuzz_quests) {
    static const bool quiet = (core::setTraceHook(core::noTrace), true);
    (void)quiet;
    using definitions::quest::QuestDefinition;
    auto bytes = std::make_shared<platform::ByteArray>(std::vector<std::uint8_t>(data, data + size));
    auto root = qor::data::DataFile::create(bytes);
    for (std::size_t i = 0; i < root->children.size(); ++i) {
        auto quest = std::make_shared<QuestDefinition>();
        quest->planetHack = i % 2 == 0;
        quest->loadFrom(*root->children[i]);
        quest->getDescription();
        for (const auto& stage : quest->stages) {
            auto copy = qor::tools::Reflection::copyAs(stage);
            if (!copy) continue;
            copy->getInstructions();
            copy->effectsPlanet(static_cast<int>(i));
            copy->getBarPeople(static_cast<int>(i));
            copy->overrideText(copy->description);
            copy->handlePlanetPod(i % 3 == 0, static_cast<int>(i));
            copy->getTimeDisplay();
        }
    }
    return 0;
}
