/*
 * Measures a floater's drawn words in screen units and pushes it down past older floaters it would
 * cover. A floater without words neither moves nor blocks another, since both sides of the
 * comparison come from wordsBox.
 */
#include "objects/Floater.h"

#include "objects/SceneView.h"
#include "qor/flash/display/View.h"
#include "qor/font/PrintedBitmapFont.h"
#include "qor/game/EntityManager.h"
#include "qor/game/Scene.h"

namespace objects {

bool Floater::wordsBox(Box& out) {
    if (!pbf) return false;
    double x = position->x + pbf->childOffsetX, y = position->y + pbf->childOffsetY;
    if (const auto s = getScene(); s && s->view && s->view->camera && !getIsScreenCoordinates()) {
        x -= s->view->camera->x;
        y -= s->view->camera->y;
    }
    const auto ink = pbf->ink();
    // Ink without width, as when nothing is drawn, counts as no words.
    if (ink.right <= ink.left) return false;
    out = {x + ink.left, y + ink.top, x + ink.right, y + ink.bottom};
    return true;
}

void Floater::settle() {
    const auto s = getScene();
    if (!s || !s->entities) return;
    if (SceneView::installed().promptShown(*s)) hide();
    else show();
    Box mine;
    if (!wordsBox(mine)) return;
    // The scene lists its floaters in the order they were made: only the older ones count.
    for (const auto& e : *s->entities->every<Floater>()) {
        if (e.get() == this) break;
        Box theirs;
        if (e->_removed || !static_cast<Floater&>(*e).wordsBox(theirs) || !mine.overlaps(theirs)) continue;
        // With an older bottom at 50 and this top at 40, the push is 50 + 2 - 40 = 12, leaving the
        // top at 52. The box moves along with the position so that the next comparison uses the
        // new place.
        const double down = theirs.bottom + GAP - mine.top;
        position->y += down;
        mine.top += down;
        mine.bottom += down;
    }
}

CORE_REGISTER(Floater) {}

}  // namespace objects
