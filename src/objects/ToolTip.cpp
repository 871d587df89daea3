#include "objects/ToolTip.h"

#include <algorithm>

#include "core/StaticReset.h"
#include "objects/Hint.h"
#include "qor/Config.h"
#include "qor/flash/display/View.h"
#include "qor/game/EntityHelper.h"
#include "qor/game/Scene.h"
#include "qor/resource/Resources.h"

namespace objects {

std::vector<std::shared_ptr<ToolTip>> ToolTip::allToolTips;
CORE_RESET(ToolTip::reset);

void ToolTip::reset() { allToolTips.clear(); }

std::shared_ptr<ToolTip> ToolTip::create() {
    auto tip = std::make_shared<ToolTip>();
    tip->construct();
    return tip;
}

void ToolTip::createOver(const std::shared_ptr<qor::game::Entity>& over, const std::string& text) {
    if (!over) return;
    for (const auto& tip : allToolTips) {
        if (tip->over.lock() != over || tip->txt != text) continue;
        tip->refresh();
        return;
    }
    auto tip = create();
    allToolTips.push_back(tip);
    tip->placeOver(*over, 2);
    const bool screen = over->getIsScreenCoordinates();
    tip->setIsScreenCoordinates(screen);
    tip->over = over;
    tip->setHandleX(-1);
    tip->setHandleY(1);
    tip->txt = text;
    tip->setAlpha(0);
    tip->setLayerByName(LAYER);
    Hint::buildTextBlock(*tip, tip->lineEntities, text, LAYER);
    for (const auto& line : tip->lineEntities) {
        line->setIsScreenCoordinates(screen);
        line->setAlpha(0);
    }
}

void ToolTip::placeOver(const qor::game::Entity& e, double share) {
    position->x = e.position->x + e.getWidth() / share;
    position->y = e.position->y - e.getHeight() / share;
}

void ToolTip::keepOnScreen(const qor::game::Entity* target) {
    double cx = 0, cy = 0;
    const auto scene = getScene();
    if (!getIsScreenCoordinates() && scene && scene->view && scene->view->camera) {
        cx = scene->view->camera->x;
        cy = scene->view->camera->y;
    }
    const double w = getWidth() * scaleX, h = getHeight() * scaleY;
    if (position->x + w - cx > qor::Config::gameWindowWidth) position->x = qor::Config::gameWindowWidth + cx - w;
    if (position->y + h - cy > qor::Config::gameWindowHeight) position->y = qor::Config::gameWindowHeight + cy - h;
    // The tip hangs above its point (its bottom edge there). Over something near the top, where
    // its top would leave the window, it hangs below the thing instead, clear of what the top
    // of the screen shows (the quest tracker); without the thing, it comes down to the edge.
    if (position->y - h - cy < 0 && target) position->y = target->position->y + target->getHeight() / PLACE_SHARE + h;
    if (position->y - h - cy < 0) position->y = h + cy;
}

void ToolTip::refresh() {
    if (!kill) fadeOut = 0;
}

void ToolTip::_update() {
    for (const auto& hint : Hint::allHints)
        if (hint->getHelper()->collidesWith(*this)) hint->kill = true;
    if (const auto scene = getScene(); scene && Hint::putOut(*scene)) kill = true;
    const auto target = over.lock();
    if (target) placeOver(*target, PLACE_SHARE);
    keepOnScreen(target.get());
    initialAlphaMult = std::min(1.0, initialAlphaMult + 0.05);
    ++fadeOut;
    // The delay counts the ticks of continued requests (refreshed since the last update):
    // a control left before its 80th tick never shows its tip. A pause of more than 20
    // ticks starts the count again.
    if (fadeOut > FADE_TICKS) delay = 0;
    else if (fadeOut == 1) ++delay;
    double a = std::clamp(1 - static_cast<double>(fadeOut) / FADE_TICKS, 0.0, 1.0);
    if (delay < DELAY_TICKS) a = 0;
    setAlpha(a * initialAlphaMult);
    for (const auto& line : lineEntities) line->setAlpha(alpha);
    if (fadeOut > LIFE_TICKS) {
        for (const auto& line : lineEntities) line->remove();
        remove();
    }
}

void ToolTip::_remove() {
    const auto me = self<ToolTip>();
    allToolTips.erase(std::remove(allToolTips.begin(), allToolTips.end(), me), allToolTips.end());
}

CORE_FIELDS(ToolTip, over, fadeOut, initialAlphaMult, txt, delay, kill)

}  // namespace objects
