#pragma once
// An ability icon of the heads-up display: one special weapon bay or bridge device of the
// player's ship (or the flee device in battle). It draws the item's picture in a container
// with its short name and hot key, a wipe that uncovers the picture as the item recharges, a
// glow when the item is ready or selected, a looping overlay while a device is in use and a
// highlight under the mouse, and turns hot keys and clicks into the selection of a bay.
// In battle the ship part built from the same item writes `progress` and `inUse` and reads
// `activated`. On the galaxy map the icon of a map device is the device's use: a click on
// the charged icon starts it, and the icon holds it in use for the device's active time
// (the map's ship reads the device from the icons in use). Elsewhere the icon only shows the
// item's state.

#include <memory>
#include <string>

#include "gui/Icon.h"

namespace definitions::item {
class BridgeItem;
class ItemDefinition;
}

namespace gui {

class LargeIcon : public Icon {
public:
    CORE_CLASS(LargeIcon, "gui.LargeIcon", Icon)

    using ItemPtr = std::shared_ptr<definitions::item::ItemDefinition>;
    using Ptr = std::shared_ptr<qor::game::Entity>;

    static constexpr int SHIFT = 16;
    static constexpr int GLOW_FRAME_TICKS = 8;
    static constexpr double HIGHLIGHT_MAX = 0.7;

    static std::shared_ptr<LargeIcon> create(int number, const ItemPtr& definition);
    void construct(int number, const ItemPtr& definition);
    void construct() { construct(0, nullptr); }

    double progress = 0;  // the item's charge, 0 empty to 1 ready
    int number = 0;       // place in the row, counted from 0; picks the hot key
    Ptr activeOverlay;
    std::shared_ptr<Frames> activeImages;
    int activeAnimProgress = 0;
    Ptr reveal;
    std::shared_ptr<Frames> inUseFrames;
    Ptr inUseOverlay;
    bool inUse = false;
    Ptr highlightOverlay;
    Ptr nameOverlay;
    std::string name;
    ItemPtr definition;
    bool activateable = false;  // a special weapon bay; bridge devices are not selected
    bool activated = false;     // the selected bay
    int inUseTicks = 0;         // ticks of a use started on the map

    void _update() override;
    void _remove() override;
    std::string imageName() override { return "abilitysinglecontainer.png"; }
    std::string backingName() override { return ""; }
    virtual void setTextActive(bool active);
    // Whether the item can be used here: every item in a battle, a map device on the map
    // when the device itself allows it.
    virtual bool sceneAppropriate();
    virtual bool canClick();
    // The ship shown on the landing pad while docked.
    virtual Ptr getShip();
    virtual void select();
    virtual std::string displayName() { return name; }
    virtual std::string hotKeyString(int n);
    virtual int hotKeyNumber(int n);

private:
    // The item, when it is a map device and the icon is on the galaxy map.
    definitions::item::BridgeItem* mapDevice();
    // A map device's use: the click that starts it, its ticks, its tool tip.
    void runMapUse(definitions::item::BridgeItem& device);
    void buildOverlays();
    void placePicture();
    void handleSelection();
    void readProgress(bool inBattle);
    void showHighlight();
    void showBridgeState();
    void showWeaponGlow();
    void showGlowFrame();
    bool textActive = false;
    bool textShown = false;
};

}  // namespace gui
