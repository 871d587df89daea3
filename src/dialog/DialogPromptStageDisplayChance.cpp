/*
 * Reveals a roll whose outcome is already fixed. The inherited construct calls setup, which copies
 * the two roll fractions and stacks the bar parts. After that, _update reads internalTicks on each
 * tick, places the marker through markerOffset and turns on the light and prompt once the swing is
 * over. Clicks either jump the clock forward or set complete.
 */
#include "dialog/DialogPromptStageDisplayChance.h"

#include <algorithm>
#include <cmath>

#include "dialog/DialogPromptRandomChance.h"
#include "screens/Bar.h"
#include "qor/InputManager.h"
#include "qor/game/EntityHelper.h"
#include "qor/resource/Resources.h"
#include "qor/tools/Mouse.h"

namespace dialog {

using qor::game::Entity;
using qor::resource::Resources;

std::shared_ptr<DialogPromptStageDisplayChance> DialogPromptStageDisplayChance::create(
    const std::shared_ptr<DialogPromptRandomChance>& item) {
    auto display = std::make_shared<DialogPromptStageDisplayChance>();
    display->construct(item);
    return display;
}

Entity::Ptr DialogPromptStageDisplayChance::barPart(const char* image) {
    auto e = Entity::create();
    e->setImage(Resources::getImage(image));
    e->setIsScreenCoordinates(true);
    e->setLayerByName("AfterGUI");
    addChild(e, 0, 0);
    return e;
}

void DialogPromptStageDisplayChance::setup(const std::shared_ptr<DialogPromptCharacterTalk>& item) {
    greenLight = Resources::getImage("greenlight.png");
    redLight = Resources::getImage("redlight.png");
    // The box image must be set first, because setupName measures the box's height to place the
    // title.
    setupBasics(false);
    setupName("Rolling...", Resources::getImage("dialog-chance.png"));
    // Any other kind of item leaves both fractions at 0, which gives the red light.
    if (auto roll = std::dynamic_pointer_cast<DialogPromptRandomChance>(item)) {
        target = roll->rolla;
        actual = roll->rollb;
    }
    // Parts on one layer draw in the order they join it, so red covers green and the marker covers
    // both.
    barBase = barPart("rollbargreen.png");
    barRed = barPart("rollbarred.png");
    barWidget = barPart("rollbarwidget.png");
    light = Entity::create();
    light->setHandleX(-1);
    light->setIsScreenCoordinates(true);
    light->setLayerByName("AfterGUI");
    addChild(light, barBase->getWidth() / 2, 0);
    clickToContinue = Entity::create();
    clickToContinue->getHelper()->setText("Click to continue");
    clickToContinue->setIsScreenCoordinates(true);
    clickToContinue->setLayerByName("AfterGUI");
    clickToContinue->hide();
    addChild(clickToContinue, 0, 60);
}

// Blends a swing into a resting place that itself slides from the left end. With w = 200, rollAt =
// 0.6 and t = 90, settle is 0.5 and rest about -15; swing is about 14 and k is 0.64, so x is about
// 3.6. From t = 250 on, k is 0 and x is exactly 20.
double DialogPromptStageDisplayChance::markerOffset(int t, double w, double rollAt) {
    const double settle = std::clamp((t - SETTLE_START) / static_cast<double>(SETTLE_TICKS), 0.0, 1.0);
    const double rest = -w / 2 + w * std::sqrt(settle) * rollAt;
    const double swing = w * std::sin(t / 30.0) / 2;
    const double k = 1 - std::clamp(t / static_cast<double>(SWING_END), 0.0, 1.0);
    double x = (1 - k) * rest + k * swing;
    // An overshoot is folded back inside the bar: with w = 200, -110 becomes -90.
    if (x < -w / 2) x = -w - x;
    if (x > w / 2) x = w - x;
    return x;
}

void DialogPromptStageDisplayChance::_update() {
    const int t = internalTicks;
    const double w = barRed->getWidth();
    // Cuts the red bar at the failure share, in screen units: centre 400, width 200 and target 0.3
    // give 360.
    barRed->viewportX2 = static_cast<int>(barRed->position->x - w / 2 + w * target);
    barWidget->childOffsetX = markerOffset(t, w, actual);
    if (t > SWING_END) {
        clickToContinue->show();
        // A tie counts as a failure, since only a roll above target is green.
        light->setImage(target < actual ? greenLight : redLight);
    }
    if (!qor::InputManager::mouse->getClick() || t <= CLICK_GUARD) return;
    // Moving the clock to one past SWING_END makes the next update show the result; a later click
    // then completes the display.
    if (t < SWING_END)
        internalTicks = SWING_END + 1;
    else
        complete = true;
}

std::shared_ptr<screens::Bar> DialogPromptStageDisplayChance::createBar() {
    auto bar = screens::Bar::create(screens::Bar::DEFAULT_BACKING, screens::Bar::DEFAULT_FRONT, "gui7");
    bar->setIsScreenCoordinates(true);
    if (bar->children)
        for (const auto& part : *bar->children) {
            part->setLayerByName("gui7");
            part->setIsScreenCoordinates(true);
        }
    return bar;
}

CORE_FIELDS(DialogPromptStageDisplayChance, target, actual, barBase, barRed, barWidget, light, greenLight, redLight,
            clickToContinue, complete)

}  // namespace dialog
