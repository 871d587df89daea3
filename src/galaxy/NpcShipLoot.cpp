/*
 * Sets up a drifting icon with a random scrap picture and an optional item. construct must run
 * before createShipBody, which animates the picture chosen there.
 */
#include "galaxy/NpcShipLoot.h"

#include "definitions/TradeableDefinition.h"
#include "qor/game/EntityHelper.h"
#include "qor/resource/Resources.h"
#include "qor/tools/Random.h"

namespace galaxy {

const std::vector<std::string> NpcShipLoot::display_images = {"scrap_a.png", "scrap_b.png", "wreckage.png",
                                                              "crates.png"};

std::shared_ptr<NpcShipLoot> NpcShipLoot::create(const Loot& loot) {
    auto icon = std::make_shared<NpcShipLoot>();
    icon->construct(loot);
    return icon;
}

void NpcShipLoot::construct(const Loot& item) {
    // The base goes first so that the values below override its own.
    NpcShipDrift::construct();
    loot = item;
    overlay_image = display_images[static_cast<std::size_t>(qor::tools::Random::randInt2(static_cast<int>(display_images.size())))];
    chance = false;
    allowGeneralAttacks = false;
}

void NpcShipLoot::_update() {
    NpcShipDrift::_update();
    // Set after the base update, so this value stands: false at tick 100, true from 101.
    chance = internalTicks > FINDABLE_TICKS;
}

void NpcShipLoot::createShipBody() {
    NpcShipDrift::createShipBody();
    // The base call makes the shipBody used here.
    shipBody->getHelper()->animate(qor::resource::Resources::getImageArray(overlay_image), FRAME_DELAY);
}

void NpcShipLoot::cleanUp() {
    NpcShipDrift::cleanUp();
    loot = nullptr;
}

CORE_FIELDS(NpcShipLoot, overlay_image, loot)

}  // namespace galaxy
