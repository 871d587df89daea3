/*
 * Turns the entities of a scene into points that can be clicked. An entity has to pass shown and
 * answersClicks, then box cuts its rectangle to the window and its viewport, and aim picks a point
 * inside that is given back in window pixels. The search by pixel, under, runs the same filters
 * but goes the other way, from window pixels to game units. Nothing is kept between calls, so a
 * result describes the scene at the moment of the call.
 */
#include "ClickTargets.h"

#include <algorithm>

#include "battle/Ship.h"
#include "core/Dynamic.h"
#include "dialog/DialogPromptStageDisplayOption.h"
#include "docked/TradeLocation.h"
#include "galaxy/PlanetIcon.h"
#include "gui/LargeIcon.h"
#include "gui/TickBox.h"
#include "menu/HorizSlider.h"
#include "menu/MainMenu.h"
#include "qor/Config.h"
#include "qor/flash/display/View.h"
#include "qor/game/Entity.h"
#include "qor/game/EntityHelper.h"
#include "qor/game/EntityManager.h"
#include "qor/game/Scene.h"
#include "qor/plugins/EntityButton.h"
#include "scenes/BattleScene.h"

namespace soak {

namespace {

using qor::game::Entity;

constexpr double MIN_SIDE = 3;       // game units: smaller things are not aimed at
constexpr double MIN_ALPHA = 0.1;    // fainter things are not seen
constexpr int GRID = 5;              // points a side of the grid of aims

// The pointer's kinds of entity that are no button but read the mouse themselves.
bool clickableKind(const qor::game::Scene& scene, const Entity& e) {
    const bool inBattle =
        dynamic_cast<const scenes::BattleScene*>(&scene) && !dynamic_cast<const menu::MainMenu*>(&scene);
    // Enemy ships are picked as targets in a battle; the menu's demonstration has them too.
    if (const auto* ship = dynamic_cast<const battle::Ship*>(&e)) return ship->side == 1 && inBattle;
    if (const auto* option = dynamic_cast<const dialog::DialogPromptStageDisplayOption*>(&e)) return option->enabled();
    return dynamic_cast<const galaxy::PlanetIcon*>(&e) || dynamic_cast<const docked::TradeLocation*>(&e) ||
           dynamic_cast<const gui::LargeIcon*>(&e) || dynamic_cast<const gui::TickBox*>(&e) ||
           dynamic_cast<const menu::HorizSlider*>(&e);
}

bool shown(const Entity& e) {
    // An alpha of exactly MIN_ALPHA still counts as visible.
    if (e._removed || e.isHidden() || e.alpha < MIN_ALPHA) return false;
    return e.transformedDisplayObject && !e.transformedDisplayObject->hidden;
}

}  // namespace

bool ClickTargets::answersClicks(const qor::game::Scene& scene, const Entity& e) {
    // A button settles the answer by itself: an entity with a disabled button is turned down here
    // even if its kind would pass clickableKind.
    if (const auto& button = e.button)
        return button->enabled && (button->ignoreLayer || button->layer == scene.guiLayerNumber);
    return clickableKind(scene, e);
}

std::vector<ClickTargets::Target> ClickTargets::find(const qor::game::Scene& scene) {
    std::vector<Target> targets;
    if (!scene.entities || !scene.entities->allEntities) return targets;
    for (const auto& e : *scene.entities->allEntities) {
        // The cheap tests come first; the null test has to precede the two that dereference the
        // entity.
        if (!e || !shown(*e) || !answersClicks(scene, *e)) continue;
        Target t;
        if (aim(scene, e, t)) targets.push_back(std::move(t));
    }
    return targets;
}

double ClickTargets::toPixelsX() {
    const int device = qor::Config::devicePixelWidth;
    // Device pixels per game unit: a device width of 1600 for a game window of 800 gives 2. With
    // no device width set the factor is 1, which also keeps the division in under away from zero.
    return device > 0 ? static_cast<double>(device) / qor::Config::gameWindowWidth : 1;
}

double ClickTargets::toPixelsY() {
    const int device = qor::Config::devicePixelHeight;
    return device > 0 ? static_cast<double>(device) / qor::Config::gameWindowHeight : 1;
}

bool ClickTargets::box(const qor::game::Scene& scene, const Entity& e, Box& out) {
    const double camX = scene.view && scene.view->camera ? scene.view->camera->x : 0;
    const double camY = scene.view && scene.view->camera ? scene.view->camera->y : 0;
    const double tw = e.getTransformedWidth(), th = e.getTransformedHeight();
    if (tw < MIN_SIDE || th < MIN_SIDE) return false;
    // The handle runs from -1 (left edge) over 0 (middle) to 1 (right edge). With a width of 40, a
    // global x of 100, handle 0 and the camera at 30, left is 100 - 20 - 30 = 50.
    const double left = e.getGlobalX() - (e.handleX + 1) * tw / 2 - camX;
    const double top = e.getGlobalY() - (e.handleY + 1) * th / 2 - camY;
    out.x1 = std::max({left, 0.0, static_cast<double>(e.viewportX1)});
    out.x2 = std::min({left + tw, static_cast<double>(qor::Config::gameWindowWidth), static_cast<double>(e.viewportX2)});
    out.y1 = std::max({top, 0.0, static_cast<double>(e.viewportY1)});
    out.y2 = std::min({top + th, static_cast<double>(qor::Config::gameWindowHeight), static_cast<double>(e.viewportY2)});
    // At least one game unit must remain each way after the cut. The caller's box has been
    // overwritten even when this is false.
    return out.x2 - out.x1 >= 1 && out.y2 - out.y1 >= 1;
}

std::shared_ptr<Entity> ClickTargets::under(const qor::game::Scene& scene, double x, double y) {
    if (!scene.entities || !scene.entities->allEntities) return nullptr;
    const double gx = x / toPixelsX(), gy = y / toPixelsY();
    std::shared_ptr<Entity> top;
    Box b;
    // The loop does not stop at a hit, so a later entity replaces an earlier one. The box is in
    // game units, hence gx and gy.
    for (const auto& e : *scene.entities->allEntities)
        if (e && shown(*e) && answersClicks(scene, *e) && box(scene, *e, b) && b.x1 <= gx && gx <= b.x2 && b.y1 <= gy &&
            gy <= b.y2)
            top = e;
    return top;
}

bool ClickTargets::aim(const qor::game::Scene& scene, const std::shared_ptr<Entity>& e, Target& out) {
    Box b;
    if (!box(scene, *e, b)) return false;
    // The centre first, then the grid's points row by row.
    const auto accepts = [&](double x, double y) { return !e->pickByPixel || e->getHelper()->pixelCheck(x, y); };
    double x = (b.x1 + b.x2) / 2, y = (b.y1 + b.y2) / 2;
    bool hit = accepts(x, y);
    for (int i = 0; i < GRID * GRID && !hit; ++i) {
        // The remainder of i is the column and the quotient the row, each aimed at the middle of
        // its cell: a box from 0 to 100 is tried at 10, 30, 50, 70 and 90.
        x = b.x1 + (b.x2 - b.x1) * (i % GRID + 0.5) / GRID;
        y = b.y1 + (b.y2 - b.y1) * (i / GRID + 0.5) / GRID;
        hit = accepts(x, y);
    }
    if (!hit) return false;
    out.entity = e;
    // The middle of the pixel, so the way back to game units lands on the same one.
    out.x = (static_cast<int>(x) + 0.5) * toPixelsX();
    out.y = (static_cast<int>(y) + 0.5) * toPixelsY();
    return true;
}

}  // namespace soak
