/*
 * Lays a mine as soon as _launch runs, with no launch state or delay of its own. The mine is
 * filled in by fireMunition, then gets its lit picture, whose name litName derives from the item's
 * sprite name.
 */
#include "battle/parts/MineBay.h"

#include "battle/Mine.h"
#include "battle/parts/ItemField.h"
#include "definitions/item/ItemDefinition.h"
#include "objects/Effect.h"
#include "qor/audio/GameSound.h"
#include "qor/resource/Resources.h"

namespace battle::parts {

namespace {
const ItemField MINE_DAMAGE("damage");
}

std::shared_ptr<MineBay> MineBay::create() {
    auto part = std::make_shared<MineBay>();
    part->construct();
    return part;
}

void MineBay::construct() {
    ShipPartSpecialWeapon::construct();
    useOnce = true;
}

std::string MineBay::litName(const std::string& sprite) {
    static const std::string png = ".png", lit = "-light.png";
    std::string name;
    std::size_t from = 0;
    // "mine.png" gives "mine-light.png". A name without ".png" never enters the loop and comes
    // back unchanged, as does an empty one.
    for (std::size_t at = sprite.find(png); at != std::string::npos; at = sprite.find(png, from)) {
        name += sprite.substr(from, at - from) + lit;
        from = at + png.size();
    }
    return name + sprite.substr(from);
}

ShipPart::ImagePtr MineBay::getIcon() { return qor::resource::Resources::getImage("mineoverlay.png"); }

void MineBay::_launch() {
    objects::Effect::createFlash(getX(), getY());
    qor::audio::GameSound::playSound("mine-launch.mp3");
    auto mine = fireMunition<Mine>();
    mine->damage = MINE_DAMAGE.readInt(definition.get());
    // Without an item the sprite name is empty, and the damage above reads 0.
    mine->litFrame = qor::resource::Resources::getImage(litName(definition ? definition->weaponSprite : std::string()));
}

CORE_REGISTER(MineBay) {}

}  // namespace battle::parts
