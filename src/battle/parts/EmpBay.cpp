/*
 * Launches a pair of Emp waves from the bay's position, both using the animation held by the
 * carrier ship. Only the first receives the item's damage chance; the second is marked inert and
 * drawn at double scale.
 */
#include "battle/parts/EmpBay.h"

#include "battle/Emp.h"
#include "battle/Ship.h"
#include "battle/parts/ItemField.h"
#include "definitions/item/ItemDefinition.h"
#include "qor/audio/GameSound.h"
#include "qor/resource/Resources.h"

namespace battle::parts {

namespace {
const ItemField DAMAGE_CHANCE("damageChance");
}

std::shared_ptr<EmpBay> EmpBay::create() {
    auto part = std::make_shared<EmpBay>();
    part->construct();
    return part;
}

ShipPart::ImagePtr EmpBay::getIcon() { return qor::resource::Resources::getImage("empoverlay.png"); }

void EmpBay::_launch() {
    qor::audio::GameSound::playSound("emp.mp3");
    const auto carrier = ship();
    // Without a carrier both waves get null frames, but they are still created.
    const auto frames = carrier ? carrier->empAnim : nullptr;
    auto active = Emp::create();
    active->setX(getX());
    active->setY(getY());
    active->scaleX = -1;
    active->speed = ACTIVE_SPEED;
    active->frames = frames;
    // The chance is read at launch, from the definition the bay holds at that moment.
    active->damageChance = DAMAGE_CHANCE.read(definition.get());
    auto show = Emp::create();
    show->setX(getX());
    show->setY(getY());
    show->speed = SHOW_SPEED;
    show->frames = frames;
    show->scaleX = show->scaleY = 2;
    show->inert = true;
}

CORE_REGISTER(EmpBay) {}

}  // namespace battle::parts
