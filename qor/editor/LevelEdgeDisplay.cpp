/*
 * Each update lays the markers of all four edges into one pool: the left, right, top and bottom
 * steps pass on a running index, and whatever lies beyond the last index is hidden. Each step
 * describes its edge as an Edge record, through alongY for the vertical ones and alongX for the
 * horizontal ones, and placeEdge does the placing for both. The level and the camera are read
 * afresh on every active update, so moved edges and panning need no notification.
 */
#include "qor/editor/LevelEdgeDisplay.h"

#include "core/Number.h"
#include "qor/Config.h"
#include "qor/editor/GameEditor.h"
#include "qor/editor/Level.h"
#include "qor/flash/display/Image.h"
#include "qor/flash/display/View.h"
#include "qor/resource/Resources.h"

namespace qor::editor {

std::shared_ptr<LevelEdgeDisplay> LevelEdgeDisplay::create(const std::shared_ptr<GameEditor>& owner) {
    auto display = std::make_shared<LevelEdgeDisplay>();
    display->construct(owner);
    return display;
}

void LevelEdgeDisplay::construct(const std::shared_ptr<GameEditor>& owner) {
    children.clear();
    editor = owner;
    childImage = resource::Resources::getImage("edge.png");
    spacing = 125;
    active = false;
}

void LevelEdgeDisplay::update() {
    // The helpers below lock the editor again without testing the result, so this check has to
    // come first.
    if (!active || !editor.lock()) return;
    int i = setLeftEdgeChildren(0);
    i = setRightEdgeChildren(i);
    i = setTopEdgeChildren(i);
    i = setBottomEdgeChildren(i);
    // An entry shown last tick but not needed now would otherwise stay on screen at its old place.
    for (std::size_t k = static_cast<std::size_t>(i); k < children.size(); ++k) children[k]->hide();
}

// n = the length over the spacing, truncated: the edge is cut into n equal intervals, none
// shorter than the spacing. Below one interval the edge gets no markers (0).
double LevelEdgeDisplay::interval(int length, double spacing) {
    // With a spacing of 125, a length of 1100 gives 8.8, cut to 8, and so an interval of 137.5; a
    // length of 100 gives 0 and no markers.
    const int n = core::toInt32(length / spacing);
    return n < 1 ? 0 : static_cast<double>(length) / n;
}

double LevelEdgeDisplay::getVerticalInterval() const {
    const auto level = editor.lock()->getCurrentLevel();
    return interval(level->bottomEdge - level->topEdge, spacing);
}

double LevelEdgeDisplay::getHorizontalInterval() const {
    const auto level = editor.lock()->getCurrentLevel();
    return interval(level->rightEdge - level->leftEdge, spacing);
}

int LevelEdgeDisplay::placeEdge(const Edge& e, int index) {
    // Outside the view, widened on each side by half a marker: nothing to show.
    if (e.edge + e.half < e.viewAcross || e.edge - e.half > e.viewAcross + e.viewAcrossSize) return index;
    if (e.interval <= 0) return index;
    // The first marker sits half an interval in: an edge from 0 to 1000 at interval 125 gets 62.5,
    // 187.5 and so on up to 937.5. Counting from the edge's start rather than the view's keeps the
    // markers fixed in the level while the camera moves.
    for (double p = e.from + e.interval / 2; p < e.viewFrom + e.viewSize && p < e.to; p += e.interval) {
        if (p <= e.viewFrom) continue;
        // The index rises by one per marker, so here it is at most the pool's size and one new
        // entry is enough.
        if (static_cast<std::size_t>(index) >= children.size()) createChild();
        auto& marker = *children[static_cast<std::size_t>(index)];
        marker.show();
        marker.rotation = e.rotation;
        marker.position->x = e.vertical ? e.edge : p;
        marker.position->y = e.vertical ? p : e.edge;
        ++index;
    }
    return index;
}

// A left or right edge: markers run down it, inside the view's vertical span.
LevelEdgeDisplay::Edge LevelEdgeDisplay::alongY(int edge, double rotation) const {
    const auto ed = editor.lock();
    const auto level = ed->getCurrentLevel();
    const auto& cam = *ed->view->camera;
    const double half = childImage ? childImage->getWidth() / 2.0 : 0;
    // The record is filled by position: x and the window's width go across, y and its height
    // along; alongX swaps the two.
    return {static_cast<double>(edge), half, cam.x, static_cast<double>(Config::windowWidth),
            static_cast<double>(level->topEdge), static_cast<double>(level->bottomEdge), cam.y,
            static_cast<double>(Config::windowHeight), getVerticalInterval(), true, rotation};
}

// A top or bottom edge: markers run along it, inside the view's horizontal span.
LevelEdgeDisplay::Edge LevelEdgeDisplay::alongX(int edge, double rotation) const {
    const auto ed = editor.lock();
    const auto level = ed->getCurrentLevel();
    const auto& cam = *ed->view->camera;
    const double half = childImage ? childImage->getHeight() / 2.0 : 0;
    return {static_cast<double>(edge), half, cam.y, static_cast<double>(Config::windowHeight),
            static_cast<double>(level->leftEdge), static_cast<double>(level->rightEdge), cam.x,
            static_cast<double>(Config::windowWidth), getHorizontalInterval(), false, rotation};
}

int LevelEdgeDisplay::setLeftEdgeChildren(int index) {
    return placeEdge(alongY(editor.lock()->getCurrentLevel()->leftEdge, 270), index);
}

int LevelEdgeDisplay::setRightEdgeChildren(int index) {
    return placeEdge(alongY(editor.lock()->getCurrentLevel()->rightEdge, 90), index);
}

int LevelEdgeDisplay::setTopEdgeChildren(int index) {
    return placeEdge(alongX(editor.lock()->getCurrentLevel()->topEdge, 0), index);
}

int LevelEdgeDisplay::setBottomEdgeChildren(int index) {
    return placeEdge(alongX(editor.lock()->getCurrentLevel()->bottomEdge, 180), index);
}

game::Entity::Ptr LevelEdgeDisplay::createChild() {
    // Made while the editor is the scene being stepped, so the marker joins it.
    auto marker = game::Entity::create();
    marker->setImage(childImage);
    marker->setLayerByName("AfterPlayer");
    marker->setAlpha(0.3);
    children.push_back(marker);
    return marker;
}

void LevelEdgeDisplay::deactivate() {
    // The markers leave the scene and the pool is emptied, so the first update after activation
    // builds new ones.
    for (const auto& marker : children) marker->remove();
    children.clear();
    active = false;
}

CORE_REGISTER(LevelEdgeDisplay) {}

}  // namespace qor::editor
