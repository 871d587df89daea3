/*
 * Follows one band from press to release and keeps the list of selected entities. Each update
 * drops freed entities, then takes one of three paths: begin a band, end it, or look for a single
 * dragged entity; after that the markers are moved. A non-null startPoint means that a band is
 * open. The topLeft and bottomRight markers are more than decoration, since isBound reads the
 * band's limits from their positions.
 */
#include "qor/editor/SelectionBox.h"

#include <algorithm>

#include "qor/InputManager.h"
#include "qor/Key.h"
#include "qor/editor/GameEditor.h"
#include "qor/flash/display/View.h"
#include "qor/resource/Resources.h"
#include "qor/tools/ImageManager.h"
#include "qor/tools/Mouse.h"

namespace qor::editor {

std::shared_ptr<SelectionBox> SelectionBox::create(const std::shared_ptr<GameEditor>& owner) {
    auto box = std::make_shared<SelectionBox>();
    box->construct(owner);
    return box;
}

void SelectionBox::construct(const std::shared_ptr<GameEditor>& owner) {
    Entity::construct();
    editor = owner;
    startPoint = tools::Point::create(0, 0);
    // The picture is drawn for the top left and turned a further 90 degrees for each corner
    // clockwise; a handle of -1 stands for left or top, 1 for right or bottom.
    topLeft = newDisplay(0, -1, -1);
    topRight = newDisplay(90, 1, -1);
    bottomLeft = newDisplay(270, -1, 1);
    bottomRight = newDisplay(180, 1, 1);
    mouse = InputManager::mouse;
    selectedEntities.clear();
}

game::Entity::Ptr SelectionBox::newDisplay(double angle, double hx, double hy) {
    auto corner = game::Entity::create();
    corner->setImage(tools::ImageManager::rotateImage(resource::Resources::getImage("corner.png"), angle));
    corner->setIsScreenCoordinates(true);
    corner->setHandleX(hx);
    corner->setHandleY(hy);
    corner->hide();
    corner->setLayerByName("GUI");
    return corner;
}

void SelectionBox::update() {
    Entity::update();
    // This comes before the early return, so freed entities are let go even when there is no
    // editor or mouse.
    selectedEntities.removeIf([](const game::Entity::Ptr& e) { return e->freeMe; });
    const auto ed = editor.lock();
    if (!ed || !mouse) return;
    if (mouse->getClick() && shouldReactToMouseClick()) handleMouseDown();
    else if (!mouse->down && startPoint) handleMouseUp();
    else checkForSingleItemSelection(ed->placedEntities);
    updateDisplay();
}

void SelectionBox::show() {
    Entity::show();
    for (const auto& corner : {topLeft, topRight, bottomLeft, bottomRight}) corner->show();
}

void SelectionBox::hide() {
    Entity::hide();
    for (const auto& corner : {topLeft, topRight, bottomLeft, bottomRight}) corner->hide();
}

void SelectionBox::handleMouseDown() {
    show();
    startPoint = tools::Point::create(mouse->x, mouse->y);
}

void SelectionBox::handleMouseUp() {
    hide();
    // The band's limits are the marker positions from the last updateDisplay, so this needs no
    // pointer position of its own.
    selectBoundEntities();
    startPoint = nullptr;
}

void SelectionBox::selectBoundEntities() {
    const auto ed = editor.lock();
    if (!ed) return;
    // The old selection is replaced, not extended: a band with nothing inside leaves it empty.
    selectedEntities.clear();
    for (const auto& e : ed->placedEntities)
        if (!e->freeMe && isBound(*e)) selectedEntities.push_back(e);
}

void SelectionBox::updateDisplay() {
    // After a release the markers stay where the band ended.
    if (!startPoint) return;
    const double sx = startPoint->x, sy = startPoint->y, mx = mouse->x, my = mouse->y;
    // Sorting the two points lets a band be drawn in any direction: a start at (200, 150) and a
    // pointer at (120, 300) give left 120, right 200, top 150 and bottom 300.
    const double left = std::min(sx, mx), right = std::max(sx, mx), top = std::min(sy, my), bottom = std::max(sy, my);
    topLeft->position->setValues(left, top);
    topRight->position->setValues(right, top);
    bottomLeft->position->setValues(left, bottom);
    bottomRight->position->setValues(right, bottom);
}

bool SelectionBox::isBound(const game::Entity& e) const {
    const auto ed = editor.lock();
    if (!ed) return false;
    // Markers are in screen units, so the camera is added: a marker at 120 with the camera at 400
    // stands for 520 in the world. A band of no width or height contains nothing, because its
    // right and bottom edges are left out.
    const tools::Point& c = *ed->view->camera;
    const double x = e.position->x, y = e.position->y;
    return topLeft->position->x + c.x <= x && x < bottomRight->position->x + c.x && topLeft->position->y + c.y <= y &&
           y < bottomRight->position->y + c.y;
}

bool SelectionBox::shouldReactToMouseClick() const {
    const auto ed = editor.lock();
    return ed && ed->beingDragged().empty() && InputManager::keyboard->isDown(Key::SHIFT);
}

void SelectionBox::checkForSingleItemSelection(const game::Entity::List& entities) {
    if (!mouse->getClick()) return;
    const auto ed = editor.lock();
    if (!ed) return;
    for (const auto& dragged : ed->beingDragged()) {
        // indexOf gives the list's size when the entity is absent, so this passes over dragged
        // entities that are already selected or not among those placed.
        if (isSelected(dragged) || entities.indexOf(dragged) == entities.size()) continue;
        selectedEntities.clear();
        selectedEntities.push_back(dragged);
        return;
    }
}

bool SelectionBox::isSelected(const game::Entity::Ptr& e) const {
    return selectedEntities.indexOf(e) != selectedEntities.size();
}

void SelectionBox::selectAll() {
    constexpr double inf = std::numeric_limits<double>::infinity();
    // Infinite limits stay infinite when the camera is added, so every finite position passes
    // isBound, which reads only these two markers.
    topLeft->position->setValues(-inf, -inf);
    bottomRight->position->setValues(inf, inf);
    handleMouseUp();
}

CORE_REGISTER(SelectionBox) {}

}  // namespace qor::editor
