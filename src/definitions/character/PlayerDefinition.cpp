#include "definitions/character/PlayerDefinition.h"

#include <algorithm>

#include "base/WorldData.h"
#include "definitions/event/PlagueRecord.h"
#include "definitions/world/DockLocationDefinition.h"

namespace definitions::character {

namespace {

int worldTicks() { return base::WorldData::_singleton ? base::WorldData::_singleton->ticks : 0; }

}  // namespace

void PlayerDefinition::addPlagueRecord(const Dock& dock, const std::string& commodityShortName, bool bought,
                                       bool sold) {
    if (!plagueHistory) plagueHistory = std::make_shared<PlagueRecords>();
    for (const auto& record : *plagueHistory) {
        if (record->commodityShortName == commodityShortName && record->dock == dock) {
            record->bought = record->bought || bought;
            record->sold = record->sold || sold;
            record->age = worldTicks();
            return;
        }
    }
    auto record = std::make_shared<event::PlagueRecord>();
    record->age = worldTicks();
    record->bought = bought;
    record->sold = sold;
    record->dock = dock;
    record->commodityShortName = commodityShortName;
    plagueHistory->push_back(record);
}

std::shared_ptr<PlayerDefinition::PlagueRecords> PlayerDefinition::getPlaguedCommoditiesSoldAtDock(
    const Dock& dock) const {
    if (!plagueHistory) return nullptr;
    auto atDock = std::make_shared<PlagueRecords>();
    for (const auto& record : *plagueHistory)
        if (record->dock == dock) atDock->push_back(record);
    return atDock->empty() ? nullptr : atDock;
}

void PlayerDefinition::markPlagueLocation(const Dock& dock) {
    if (!plagueHistory) return;
    for (const auto& record : *plagueHistory)
        if (record->dock == dock) record->marked = true;
}

bool PlayerDefinition::isPlagueLocationMarked(const Dock& dock) const {
    if (!plagueHistory) return false;
    for (const auto& record : *plagueHistory)
        if (record->dock == dock) return record->marked;
    return false;
}

void PlayerDefinition::updatePlagueRecords() {
    if (!plagueHistory) return;
    const int now = worldTicks();
    std::erase_if(*plagueHistory, [now](const auto& record) { return now - record->age > PLAGUE_RECORD_LIFE; });
}

CORE_REGISTER(PlayerDefinition) {
    CORE_ADD_FIELDS(PlayerDefinition, skills, factionAffiliation, factionAggressive, plagueHistory)
}

}  // namespace definitions::character
