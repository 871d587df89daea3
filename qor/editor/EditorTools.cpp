/*
 * Turns key presses and drags into changes to the selected entities. Each update runs the
 * selection box first, then reads the keys, then moves the group, so that keys and group work on
 * this tick's selection. Copying only remembers entities; pasting clones them and enters each
 * clone into the level's size, the radar and the editor's placed list. The editor is held weakly
 * and looked up when needed.
 */
#include "qor/editor/EditorTools.h"

#include "qor/InputManager.h"
#include "qor/Key.h"
#include "qor/editor/GameEditor.h"
#include "qor/editor/LevelEdgeDisplay.h"
#include "qor/editor/Radar.h"
#include "qor/editor/SelectionBox.h"
#include "qor/flash/display/View.h"
#include "qor/game/EntityHelper.h"
#include "qor/game/EntityLayer.h"
#include "qor/game/EntityManager.h"

namespace qor::editor {

std::shared_ptr<EditorTools> EditorTools::create(const std::shared_ptr<GameEditor>& owner) {
    auto tools = std::make_shared<EditorTools>();
    tools->construct(owner);
    return tools;
}

void EditorTools::construct(const std::shared_ptr<GameEditor>& owner) {
    editor = owner;
    selectionBox = SelectionBox::create(owner);
    clipboard.clear();
    lastZAdjust = 0;
}

void EditorTools::update() {
    const auto ed = editor.lock();
    if (!ed || ed->panelOpen()) return;
    selectionBox->update();
    readKeys(*ed);
    groupMove();
}

// Several keys hit in one tick act in this order.
void EditorTools::readKeys(GameEditor& ed) {
    const Key& keys = *InputManager::keyboard;
    if (keys.isHit('G')) {
        if (ed.levelEdgeDisplay->active) ed.levelEdgeDisplay->deactivate();
        else ed.levelEdgeDisplay->activate();
    }
    if (keys.isHit(Key::DELETE)) deleteSelection();
    if (keys.isHit('A')) selectionBox->selectAll();
    if (keys.isHit('X')) cut();
    if (keys.isHit('C')) copy();
    if (keys.isHit('V')) paste();
    // Both keys share this one test, so with both held a step back and a step forward happen in
    // the same tick.
    if (ed.ticks - lastZAdjust > zAdjustInterval) {
        if (keys.isDown(Key::PAGE_UP)) {
            adjustSelectionZ(1);
            lastZAdjust = ed.ticks;
        }
        if (keys.isDown(Key::PAGE_DOWN)) {
            adjustSelectionZ(-1);
            lastZAdjust = ed.ticks;
        }
    }
}

// An empty selection empties the clipboard too.
void EditorTools::copy() { clipboard = selectionBox->selectedEntities.items(); }

void EditorTools::deleteSelection() {
    const auto selected = selectionBox->selectedEntities;  // removal may change the selection
    for (const auto& e : selected) e->remove();
}

void EditorTools::cut() {
    // Copied first, since deleting may change the selection; the clipboard keeps the removed
    // entities for paste.
    copy();
    deleteSelection();
}

// The copies keep the group's shape and land with its leftmost entity's left edge 100 units
// right of the view's left edge and its topmost entity's top edge 100 units below its top.
void EditorTools::paste() {
    const auto ed = editor.lock();
    if (!ed || clipboard.empty()) return;
    game::Entity::Ptr leftmost = clipboard.front(), topmost = clipboard.front();
    for (const auto& e : clipboard) {
        if (e->position->x < leftmost->position->x) leftmost = e;
        if (e->position->y < topmost->position->y) topmost = e;
    }
    const tools::Point& cam = *ed->view->camera;
    // Positions are centres. With the camera at 500 and the leftmost entity 40 wide at x 220, dx
    // is 500 + 20 - 220 + 100 = 400: its copy stands at 620, with its left edge at 600.
    const double dx = cam.x + leftmost->getWidth() / 2 - leftmost->position->x + 100;
    const double dy = cam.y + topmost->getHeight() / 2 - topmost->position->y + 100;
    const auto sources = clipboard;
    for (const auto& e : sources) placeCopy(*ed, *e, dx, dy);
}

void EditorTools::placeCopy(GameEditor& ed, const game::Entity& source, double dx, double dy) {
    auto copy = const_cast<game::Entity&>(source).cloneThis();
    // The copy was made into the editor's default layer and then took its source's layer
    // field without joining it: it lives where placed entities live.
    const auto drawnIn = copy->transformedDisplayObject->parent.lock();
    // Cleared first, so that the field stays empty if no layer's container holds the sprite.
    copy->layer.reset();
    for (const auto& layer : ed.entities->layers)
        if (layer->displayContainer == drawnIn) copy->layer = layer;
    copy->setToDefaultLayer();
    // Set before adjustSceneSize, which reads the position to widen the level.
    copy->position->x = source.position->x + dx;
    copy->position->y = source.position->y + dy;
    ed.adjustSceneSize(*copy);
    ed.radar->addToRadar(copy);
    ed.placedEntities.push_back(copy);
}

void EditorTools::groupMove() {
    // The call that finds a dragged member only makes it the lead; the others follow from the next
    // call on.
    if (!draggingEntity) {
        const auto ed = editor.lock();
        if (!ed || ed->beingDragged().empty()) return;
        for (const auto& e : selectionBox->selectedEntities) {
            if (!e->getHelper()->isDragging()) continue;
            draggingEntity = e;
            break;
        }
        return;
    }
    if (!draggingEntity->getHelper()->isDragging()) {
        draggingEntity = nullptr;
        return;
    }
    // With the lead at x 108 and its lastX at 100, the others move by 8. The lead itself is left
    // to its drag.
    const double dx = draggingEntity->position->x - draggingEntity->lastX;
    const double dy = draggingEntity->position->y - draggingEntity->lastY;
    for (const auto& e : selectionBox->selectedEntities) {
        if (e == draggingEntity) continue;
        e->position->x += dx;
        e->position->y += dy;
    }
}

void EditorTools::adjustSelectionZ(int direction) {
    for (const auto& e : selectionBox->selectedEntities) {
        const auto layer = e->layer.lock();
        if (!layer) continue;
        if (direction > 0) layer->pushBack(e);
        else layer->bringForward(e);
    }
}

CORE_REGISTER(EditorTools) {}

}  // namespace qor::editor
