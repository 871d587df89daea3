/*
 * Places a text once, on creation, then lets _update lift it and, after the hold, lower its
 * opacity until it removes itself.
 */
#include "objects/TextNotifier.h"

#include "objects/SceneView.h"
#include "qor/flash/display/View.h"
#include "qor/game/EntityHelper.h"
#include "qor/game/Scene.h"

namespace objects {

std::shared_ptr<TextNotifier> TextNotifier::create(const std::string& text, double x, double y, std::uint32_t colour) {
    auto notice = std::make_shared<TextNotifier>();
    notice->construct(text, x, y, colour);
    return notice;
}

void TextNotifier::construct(const std::string& t, double x, double y, std::uint32_t colour) {
    qor::game::Entity::construct();
    life = DEFAULT_LIFE;
    text = t;
    setLayerByName("gui7");
    getHelper()->setText(text, 12, static_cast<int>(colour));
    const auto s = getScene();
    const auto* camera = s && s->view ? s->view->camera.get() : nullptr;
    // The scene point becomes a screen point by taking off the camera; without a camera the offset
    // is 0.
    position->x = x - (camera ? camera->x : 0);
    position->y = y - (camera ? camera->y : 0);
    setIsScreenCoordinates(true);
    if (SceneView::installed().isMainMenu(s.get())) setAlpha(0);
}

void TextNotifier::_update() {
    // A longer life rises more slowly: 0.2 a tick at 200 ticks, 0.1 at 400, so the climb is about
    // 40 units either way.
    position->y -= 0.2 / (static_cast<double>(life) / DEFAULT_LIFE);
    settle();
    if (internalTicks <= HOLD_TICKS) return;
    // A life no longer than the hold fades in one tick.
    setAlpha(alpha - (life > HOLD_TICKS ? 1.0 / (life - HOLD_TICKS) : 1.0));
    if (alpha <= 0) remove();
}

CORE_FIELDS(TextNotifier, life, text)

}  // namespace objects
