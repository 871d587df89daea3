#include "battle/LootCrate.h"

#include "battle/Ship.h"

namespace battle {

std::shared_ptr<LootCrate> LootCrate::create() {
    auto crate = std::make_shared<LootCrate>();
    crate->construct();
    return crate;
}

void LootCrate::collect(const std::shared_ptr<Ship>& collector) {
    if (target.lock()) return;
    target = collector;
}

CORE_FIELDS(LootCrate, target)

}  // namespace battle
