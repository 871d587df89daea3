#include "gui/PlayerUserInterface.h"

// The display's icons (the rest of the class is in PlayerUserInterface.cpp): the health and
// experience bars, the weapons', bays' and devices' icons in their groups, and the map's
// row of devices.

#include <algorithm>

#include "definitions/character/PlayerDefinition.h"
#include "definitions/item/BridgeItem.h"
#include "definitions/item/BridgeItemFlee.h"
#include "definitions/ship/ShipDefinition.h"
#include "dialog/PromptBattleView.h"
#include "screens/Bar.h"
#include "gui/LargeIcon.h"
#include "qor/Config.h"
#include "qor/game/EntityHelper.h"
#include "qor/game/EntityManager.h"
#include "qor/game/Scene.h"
#include "qor/resource/Resources.h"

namespace gui {

using qor::Config;
using qor::game::Entity;
using qor::resource::Resources;

namespace {

constexpr double ICON_ROW_X = 117;          // the left edge of the icon area
constexpr double BAR_RAISE = 62;            // the bars stand above the icon area
constexpr double MAP_ICONS_GAP = 30;        // the map's devices stand this far right of the console
constexpr double MAP_ICONS_LIFT = 35;       // and this high above the bottom of the screen
constexpr int NO_FLIGHT_SIZE = 12;          // the size of the words that say a fight cannot be fled
constexpr double NO_FLIGHT_MARGIN = 8;      // and their room inside the flee group's caps

std::shared_ptr<definitions::ship::ShipDefinition> shipWithIcons(const definitions::character::PlayerDefinition* p) {
    return p && !p->ships.empty() ? p->ships.front() : nullptr;
}

}  // namespace

// ------------------------------------------------------------------ icons

void PlayerUserInterface::setupHealthBars() {
    experienceBar = screens::Bar::create("", "bigexperience-front.png", "gui4");
    healthBar = screens::Bar::create("", "bighealth-front.png", "gui4");
    for (const auto& bar : {experienceBar, healthBar}) {
        bar->setHandleX(-1);
        bar->setHandleY(1);
        bar->front->setHandleX(-1);
        bar->front->setHandleY(1);
        bar->scaleX = 1.2;
    }
    experienceBar->position->x = 120;
    experienceBar->position->y = 592;
    healthBar->position->x = experienceBar->position->x;
    healthBar->position->y = 587;
    healthBar->hide();
    if (kind == SceneKind::Battle || kind == SceneKind::Docked || kind == SceneKind::DeadDock) {
        experienceBar->position->y -= BAR_RAISE;
        healthBar->position->y -= BAR_RAISE;
    }
}

void PlayerUserInterface::createIcons() {
    if (kind == SceneKind::SolarSystem) {
        createMapIcons();
        return;
    }
    setupSlotCounts();
    const int groups = kind == SceneKind::Battle ? 3 : 2;
    // A slot is 54 wide; groups stand 26 apart.
    slotStartPos = {16};
    slotStartPos.push_back(slotStartPos[0] + SLOT_WIDTH * slotCounts[0] + GROUP_GAP);
    slotStartPos.push_back(slotStartPos[1] + SLOT_WIDTH * slotCounts[1] + GROUP_GAP);
    removeIconArea();
    buildIconBackings();
    for (int g = 0; g < groups; ++g)
        if (slotCounts[static_cast<std::size_t>(g)] >= 1) buildGroupCaps(g);
    curIconNumber = 0;
    createdWeapons.clear();
    createdBridge.clear();
    createdShip = shipWithIcons(playerDefinition.get());
    for (const auto& icon : abilityIcons) icon->remove();
    abilityIcons.clear();
    if (createdShip) {
        // Empty slots get icons too, so the icons fill the slots in slot order.
        for (const auto& item : createdShip->specialWeapons) {
            createdWeapons.push_back(item);
            addIcon(item, 0)->activateable = true;
        }
        for (const auto& item : createdShip->bridge) {
            createdBridge.push_back(item);
            addIcon(item, 1);
        }
    }
    fleeDefinition = definitions::item::BridgeItemFlee::create();
    if (dialog::PromptBattleView::installed().fleeAllowed(getScene())) addIcon(fleeDefinition, 2);
    else if (kind == SceneKind::Battle) showNoFlight();
}

void PlayerUserInterface::showNoFlight() {
    auto text = Entity::create();
    text->setIsScreenCoordinates(true);
    text->setLayerByName("gui5");
    text->getHelper()->setText(NO_FLIGHT, NO_FLIGHT_SIZE, Config::defaultTextColor);
    const double room = SLOT_WIDTH * slotCounts[2] - NO_FLIGHT_MARGIN;
    if (const double w = text->getWidth(); w > room) text->scaleX = text->scaleY = room / w;
    text->position->x = ICON_ROW_X + slotStartPos[2] + SLOT_WIDTH * slotCounts[2] / 2;
    text->position->y = Config::gameWindowHeight - 35 - ICON_ROW_LIFT;
    iconArea.push_back(text);
}

// The map's row: the devices that work on the map, in bridge order, as one group beside the
// console's extension; no row without one. The whole bridge is noted, so that a change of
// fittings (a purchase in port, a device used up) rebuilds the row.
void PlayerUserInterface::createMapIcons() {
    removeIconArea();
    for (const auto& icon : abilityIcons) icon->remove();
    abilityIcons.clear();
    curIconNumber = 0;
    createdShip = shipWithIcons(playerDefinition.get());
    createdWeapons = createdShip ? createdShip->specialWeapons : ItemList();
    createdBridge = createdShip ? createdShip->bridge : ItemList();
    ItemList devices;
    for (const auto& item : createdBridge)
        if (const auto device = std::dynamic_pointer_cast<definitions::item::BridgeItem>(item); device && device->usedOnMap())
            devices.push_back(item);
    slotCounts = {0, static_cast<int>(devices.size()), 0};
    if (devices.empty()) return;
    const double right = mapExtension ? mapExtension->position->x + mapExtension->getWidth() : ICON_ROW_X;
    slotStartPos = {0, right + MAP_ICONS_GAP - ICON_ROW_X, 0};
    buildMapCaps(static_cast<int>(devices.size()));
    for (const auto& device : devices) addIcon(device, 1);
}

void PlayerUserInterface::buildMapCaps(int slots) {
    const double top = Config::gameWindowHeight - MAP_ICONS_LIFT;
    const double left = ICON_ROW_X + slotStartPos[1];
    auto cap = [this, top](const char* image, double x) {
        auto e = Entity::create();
        e->setImage(Resources::getImage(image));
        e->setIsScreenCoordinates(true);
        e->setLayerByName("gui5");
        e->position->x = x;
        e->position->y = top;
        iconArea.push_back(e);
        return e;
    };
    auto leftCap = cap("abilitycapleft.png", 0);
    leftCap->position->x = left - leftCap->getWidth() / 2;
    auto rightCap = cap("abilitycapright.png", 0);
    rightCap->position->x = left + SLOT_WIDTH * slots + rightCap->getWidth() / 2;
}

bool PlayerUserInterface::iconInUse() const {
    return std::any_of(abilityIcons.begin(), abilityIcons.end(), [](const auto& icon) { return icon && icon->inUse; });
}

// A rebuild replaces the icon area whole: the previous backings and caps go with it.
void PlayerUserInterface::removeIconArea() {
    for (const auto& e : iconArea) e->remove();
    iconArea.clear();
}

void PlayerUserInterface::buildIconBackings() {
    auto backing = [this](const char* image, const char* layerName) {
        auto e = Entity::create();
        e->setIsScreenCoordinates(true);
        e->setHandleX(-1);
        e->setHandleY(1);
        e->position->x = ICON_ROW_X;
        e->position->y = Config::gameWindowHeight;
        e->setImage(Resources::getImage(image));
        e->setLayerByName(layerName);
        e->scaleX = Config::deviceGameWidthRatio;
        iconArea.push_back(e);
        return e;
    };
    healthExpBarBacking = backing("abilitybacking0002.png", "gui3");
    abilityBarBacking = backing("abilitybacking0001.png", "gui5");
}

void PlayerUserInterface::buildGroupCaps(int group) {
    const auto g = static_cast<std::size_t>(group);
    auto cap = [this](const char* image) {
        auto e = Entity::create();
        e->setImage(Resources::getImage(image));
        e->setLayer(abilityBarBacking->layer.lock());
        e->setIsScreenCoordinates(true);
        iconArea.push_back(e);
        return e;
    };
    auto left = cap("abilitycapleft.png");
    auto right = cap("abilitycapright.png");
    const double leftHeight = left->getHeight();
    const double y = abilityBarBacking->getHeight() / 2 - leftHeight - leftHeight / 2 - 10 - ICON_ROW_LIFT;
    double leftX = slotStartPos[g] - left->getWidth();
    double rightX = slotStartPos[g] + SLOT_WIDTH * slotCounts[g];
    // On a wider window the backing is stretched; the caps keep their place on it.
    if (Config::deviceGameWidthRatio > 1.01) {
        leftX = leftX / abilityBarBacking->scaleX + 4;
        rightX = rightX / abilityBarBacking->scaleX + 4;
    }
    abilityBarBacking->addChild(left, leftX, y);
    abilityBarBacking->addChild(right, rightX, y);
}

std::shared_ptr<LargeIcon> PlayerUserInterface::addIcon(const std::shared_ptr<definitions::item::ItemDefinition>& item,
                                                        int group) {
    auto icon = LargeIcon::create(curIconNumber, item);
    if (curIconNumber == 0) icon->activated = true;
    curIconNumber += 1;
    abilityIcons.push_back(icon);
    auto& start = slotStartPos[static_cast<std::size_t>(group)];
    icon->position->x = start + ICON_ROW_X + icon->getWidth() / 2;
    start += SLOT_WIDTH;
    icon->position->y = Config::gameWindowHeight - 35 - ICON_ROW_LIFT;
    return icon;
}

bool PlayerUserInterface::checkChangedBridge() {
    const auto ship = shipWithIcons(playerDefinition.get());
    if (!ship) return false;
    if (ship != createdShip) return true;
    return ship->specialWeapons != createdWeapons || ship->bridge != createdBridge;
}

}  // namespace gui
