#include "gui/LargeIcon.h"

#include <algorithm>

#include "base/WorldData.h"
#include "battle/Ship.h"
#include "definitions/character/PlayerDefinition.h"
#include "definitions/item/BridgeItem.h"
#include "definitions/item/BridgeItemFlee.h"
#include "definitions/item/SpecialWeapon.h"
#include "dialog/PromptBattleView.h"
#include "dialog/PromptMapView.h"
#include "dialog/PortView.h"
#include "objects/ToolTip.h"
#include "qor/Config.h"
#include "qor/InputManager.h"
#include "qor/game/EntityHelper.h"
#include "qor/game/EntityManager.h"
#include "qor/game/Scene.h"
#include "qor/resource/Resources.h"
#include "qor/tools/ImageManager.h"

namespace gui {

using definitions::item::BridgeItem;
using qor::game::Entity;
using qor::resource::Resources;

namespace {

constexpr int ICON_WHITE = static_cast<int>(0xFFFFFFFFu);
constexpr int GREY = static_cast<int>(0xFF888888u);
// A bridge device shows as fully charged when its icon is made.
constexpr int LONG_AGO = -99999999;
// Pictures shorter than this are centred on their visible part and moved down a little.
constexpr int SMALL_PICTURE = 40;
// The plate under the picture and the name on it: the plate tucks under the icon's frame, the
// name's letters stand inside the plate's rim.
constexpr double NAME_PLATE_Y = 28;
constexpr double NAME_Y = 26.5;
constexpr double NAME_ROOM = 34;  // the plate's width inside its bracketed ends

// Hot keys past the digits, in row order.
constexpr char LETTER_KEYS[] = {'Q', 'W', 'E', 'R', 'T', 'Y', 'U'};

// The name under the picture is set in the small pixel font.
void setNameText(Entity& e, const std::string& text, int colour) {
    qor::tools::ImageManager::curFont = "Pixelation";
    e.getHelper()->setText(text, 7, colour);
    qor::tools::ImageManager::curFont = "rexlia";
}

// A part of the icon on the icon's own layer.
Entity::Ptr overlay(const Entity& parent, const char* image = nullptr) {
    auto e = Entity::create();
    if (image) e->setImage(Resources::getImage(image));
    e->setLayer(parent.layer.lock());
    return e;
}

}  // namespace

std::shared_ptr<LargeIcon> LargeIcon::create(int n, const ItemPtr& item) {
    auto icon = std::make_shared<LargeIcon>();
    icon->construct(n, item);
    return icon;
}

void LargeIcon::construct(int n, const ItemPtr& item) {
    activateable = std::dynamic_pointer_cast<definitions::item::SpecialWeapon>(item) != nullptr;
    Icon::construct();
    setIsScreenCoordinates(true);
    number = n;
    definition = item;
    if (definition) {
        name = definition->shortName;
        iconImage = definition->getIcon();
    }
    // Without a picture the icon is only its container.
    if (!iconImage) return;
    setLayerByName("gui5");
    buildOverlays();
    placePicture();
    nameOverlay = overlay(*this);
    setNameText(*nameOverlay, name, ICON_WHITE);
    // Centred on the plate, and a long name made small enough to stay within its rim.
    if (const double w = nameOverlay->getWidth(); w > NAME_ROOM) nameOverlay->scaleX = nameOverlay->scaleY = NAME_ROOM / w;
    addChild(nameOverlay, 0, NAME_Y);
    if (const auto bridge = std::dynamic_pointer_cast<BridgeItem>(definition)) bridge->lastFiredWorldTicks = LONG_AGO;
}

void LargeIcon::buildOverlays() {
    highlightOverlay = overlay(*this, "active0004.png");
    highlightOverlay->setAlpha(0);
    addChild(highlightOverlay, 0, 0);
    reveal = overlay(*this, "largeicon-wipe.png");
    activeOverlay = overlay(*this);
    inUseOverlay = overlay(*this);
    activeImages = Resources::getImageArray(activateable ? "icon-selected.png" : "active.png");
    inUseFrames = Resources::getImageArray("inuse.png");
    if (inUseFrames) {
        inUseOverlay->setImage(inUseFrames->front());
        inUseOverlay->getHelper()->animate(inUseFrames, 3);
    }
    inUseOverlay->setAlpha(0);
    if (activeImages) activeOverlay->setImage(activeImages->front());
    addChild(activeOverlay, 0, 0);
    addChild(reveal, 0, 0);
    addChild(inUseOverlay, 0, 0);
    addChild(overlay(*this, "abilitysinglecontainerbottom.png"), 0, NAME_PLATE_Y);
}

// The picture sits in the container; its hot key hangs from the picture's top-right corner.
void LargeIcon::placePicture() {
    icon = overlay(*this);
    icon->setImage(iconImage);
    const double w = icon->getWidth(), h = icon->getHeight();
    const auto bounds = iconImage->getPixelBoundaries();  // left, right, top, bottom
    if (bounds.size() == 4 && bounds[3] - bounds[2] < SMALL_PICTURE) {
        const double cx = (bounds[0] + bounds[1]) / 2.0, cy = (bounds[2] + bounds[3]) / 2.0;
        addChild(icon, w / 2 - cx, h / 2 - cy + 7);
    } else {
        addChild(icon, 0, 0);
    }
    auto label = Entity::create();
    label->getHelper()->setText(hotKeyString(number), 12, qor::Config::defaultTextColor);
    label->setHandleX(1);
    label->setHandleY(-1);
    label->setIsScreenCoordinates(true);
    label->setLayer(icon->layer.lock());
    icon->addChild(label, w / 2, -h / 2);
}

void LargeIcon::_update() {
    const auto bridge = std::dynamic_pointer_cast<BridgeItem>(definition);
    // A used-up device leaves the row once its last use has run (a map device's use lives on
    // its icon); the flee device is never used up.
    if (bridge && !std::dynamic_pointer_cast<definitions::item::BridgeItemFlee>(bridge) && bridge->quantity == 0 &&
        !inUse)
        remove();
    if (!iconImage) return;
    if (internalTicks < 50) {
        // Kept above whatever the display puts on the layer while it is being built; the name
        // stays above the glow, whose frame would otherwise cover its top.
        reveal->setLayer(reveal->layer.lock(), true);
        activeOverlay->setLayer(activeOverlay->layer.lock(), true);
        nameOverlay->setLayer(nameOverlay->layer.lock(), true);
    }
    handleSelection();
    if (BridgeItem* device = mapDevice()) runMapUse(*device);
    const auto s = getScene();
    const bool inBattle = dialog::PromptBattleView::installed().isBattle(s);
    setTextActive(progress >= 1 && sceneAppropriate());
    const double h = getHeight() - 16;
    readProgress(inBattle);
    showHighlight();
    // The wipe shrinks upward as the charge grows, uncovering the picture from the bottom.
    reveal->viewportY2 = static_cast<int>(position->y + h / 2 - h * progress);
    inUseOverlay->setAlpha(0);
    if (!activateable) showBridgeState();
    else showWeaponGlow();
    // Outside a battle only a device that can be used here glows.
    if (!inBattle && !(mapDevice() && sceneAppropriate())) activeOverlay->hide();
    Icon::_update();
    if (dialog::PortView::installed().isPort(s)) {
        // In port nothing can be used: every picture stays covered.
        reveal->show();
        reveal->setAlpha(1);
        reveal->viewportY2 = qor::Config::gameWindowHeight;
        reveal->setLayer(reveal->layer.lock(), true);
    }
}

void LargeIcon::handleSelection() {
    if (!activateable) return;
    if (qor::InputManager::keyboard->isHit(hotKeyNumber(number))) select();
    if (icon->getHelper()->mOver() && qor::InputManager::mouse->down) select();
}

void LargeIcon::readProgress(bool inBattle) {
    if (!inBattle) progress = 0;
    if (const auto bridge = std::dynamic_pointer_cast<BridgeItem>(definition)) progress = bridge->getProgress();
}

void LargeIcon::showHighlight() {
    const bool lit = getHelper()->mOver() && iconImage && sceneAppropriate() && progress >= 1 && canClick();
    highlightOverlay->setAlpha(std::clamp(highlightOverlay->alpha + (lit ? 0.1 : -0.1), 0.0, HIGHLIGHT_MAX));
}

// The glow plays once at 8 ticks a frame and stays on its last frame.
void LargeIcon::showGlowFrame() {
    activeAnimProgress += 1;
    if (!activeImages || activeImages->empty()) return;
    const int last = static_cast<int>(activeImages->size()) - 1;
    activeOverlay->setImage((*activeImages)[static_cast<std::size_t>(std::min(activeAnimProgress / GLOW_FRAME_TICKS, last))]);
}

void LargeIcon::showBridgeState() {
    if (inUse) {
        activeOverlay->setAlpha(0);
        reveal->setAlpha(0);
        inUseOverlay->setAlpha(1);
    } else if (progress >= 1) {
        activeOverlay->setAlpha(1);
        showGlowFrame();
        if (sceneAppropriate()) activeOverlay->show();
        else activeOverlay->hide();
    } else {
        // Charging: the glow starts again from its first frame when the device is ready.
        reveal->setAlpha(1);
        activeOverlay->setAlpha(0);
        activeAnimProgress = 0;
    }
}

void LargeIcon::showWeaponGlow() {
    showGlowFrame();
    activeOverlay->setAlpha(1);
    if (activated) activeOverlay->show();
    else activeOverlay->hide();
}

void LargeIcon::_remove() {
    for (const auto& e : {nameOverlay, activeOverlay, highlightOverlay, inUseOverlay, reveal})
        if (e) e->remove();
}

void LargeIcon::setTextActive(bool active) {
    // Redrawn only when the state changes: the name never does.
    if (!nameOverlay || (textShown && active == textActive)) return;
    textShown = true;
    textActive = active;
    setNameText(*nameOverlay, displayName(), active ? ICON_WHITE : GREY);
}

bool LargeIcon::sceneAppropriate() {
    if (!definition) return false;
    const auto s = getScene();
    if (dialog::PromptBattleView::installed().isBattle(s)) return true;
    BridgeItem* device = mapDevice();
    return device && device->sceneAppropriate(s);
}

BridgeItem* LargeIcon::mapDevice() {
    auto* device = dynamic_cast<BridgeItem*>(definition.get());
    if (!device || !device->usedOnMap()) return nullptr;
    return dialog::PromptMapView::installed().isMap(getScene()) ? device : nullptr;
}

// As a bridge part runs a use in battle: the click on the charged icon starts it, and it
// lasts the device's active time and one tick more.
void LargeIcon::runMapUse(BridgeItem& device) {
    if (inUse && ++inUseTicks > device.activeTicks) {
        inUse = false;
        inUseTicks = 0;
    }
    if (getHelper()->mOverPixelCheck()) objects::ToolTip::createOver(self<Entity>(), device.toolTip());
    if (inUse || !getHelper()->mHit() || !sceneAppropriate() || !canClick() || device.getProgress() < 1) return;
    device.startUse(nullptr);
    if (device.activeTicks > 0) {
        inUse = true;
        inUseTicks = 0;
    }
}

bool LargeIcon::canClick() {
    const auto s = getScene();
    if (!s || !s->guiLayerOK(0)) return false;
    if (!dialog::PromptBattleView::installed().isBattle(s)) return true;
    // The player's ship is the one of the player's side that flies the player's hull.
    const auto world = base::WorldData::getSingleton();
    const auto& player = world ? world->player : nullptr;
    if (!player || player->ships.empty()) return true;
    for (const auto& e : *s->entities->every<battle::Ship>()) {
        const auto& ship = static_cast<const battle::Ship&>(*e);
        if (ship.side == 0 && ship.definition == player->ships.front()) return !ship.fleeing;
    }
    return true;
}

LargeIcon::Ptr LargeIcon::getShip() {
    const auto s = getScene();
    if (!dialog::PortView::installed().isPort(s)) return nullptr;
    return core::getField(*s, "playerShip").as<Entity>();
}

// Without Shift, selecting a bay clears every other selection.
void LargeIcon::select() {
    if (!qor::InputManager::keyboard->isDown(SHIFT))
        if (const auto s = getScene())
            for (const auto& e : *s->entities->every<LargeIcon>()) static_cast<LargeIcon&>(*e).activated = false;
    activated = true;
}

std::string LargeIcon::hotKeyString(int n) {
    if (n < 9) return std::to_string(n + 1);
    if (n < 16) return std::string(1, LETTER_KEYS[n - 9]);
    return std::to_string(n + 1);
}

int LargeIcon::hotKeyNumber(int n) {
    if (n < 9 || n >= 16) return 49 + n;
    return LETTER_KEYS[n - 9];
}

CORE_REGISTER(LargeIcon) {
    b.field("progress", &LargeIcon::progress);
    b.field("number", &LargeIcon::number);
    b.field("inUse", &LargeIcon::inUse);
    b.field("name", &LargeIcon::name);
    b.field("definition", &LargeIcon::definition);
    b.field("activateable", &LargeIcon::activateable);
    b.field("activated", &LargeIcon::activated);
    b.field("inUseTicks", &LargeIcon::inUseTicks);
}

}  // namespace gui
