/*
 * Answers questions about the scene on top, which is fetched anew whenever it is needed; nothing
 * is cached here, so a target holds only while that scene stays as it was. Searches by label run
 * labelOf over the list from targets, while aim and at start from an entity the caller already
 * has.
 */
#include "Screen.h"

#include "core/Dynamic.h"
#include "qor/Config.h"
#include "qor/Machine.h"
#include "qor/flash/display/View.h"
#include "qor/tools/Point.h"
#include "qor/flash/display/Sprite.h"
#include "qor/plugins/EntityButton.h"

namespace campaign {

std::shared_ptr<qor::game::Scene> Screen::scene() { return qor::Machine::currentScene; }

std::string Screen::sceneName() {
    const auto s = scene();
    return s ? core::classNameOf(*s) : "";
}

// Both bounds are strict: a layer changed at tick 20 holds clicks back through tick 26 and lets
// them go from tick 27.
bool Screen::settled() {
    const auto s = scene();
    return s && s->ticks > 10 && s->ticks - s->changedLayeTicks > 6;
}

std::string Screen::textOf(const qor::game::Entity& e) {
    if (!e.vars || !e.vars->exists("oldText") || e.isHidden()) return "";
    return e.vars->get("oldText").toString();
}

// Searches depth first, so a text nested in the first child wins over one in the second. A hidden
// child gives no text of its own but is still searched below.
std::string Screen::labelOf(const qor::game::Entity& e) {
    if (e.button && !e.button->name.empty()) return e.button->name;
    if (auto own = textOf(e); !own.empty()) return own;
    if (!e.children) return "";
    for (const auto& child : *e.children)
        if (child && !child->_removed)
            if (auto text = labelOf(*child); !text.empty()) return text;
    return "";
}

bool Screen::shown(const qor::game::Entity& e) {
    if (e._removed || e.isHidden() || e.alpha < 0.1) return false;
    return !e.transformedDisplayObject || !e.transformedDisplayObject->hidden;
}

std::string Screen::shownTexts() {
    std::string all;
    const auto s = scene();
    if (!s || !s->entities || !s->entities->allEntities) return all;
    for (const auto& e : *s->entities->allEntities) {
        if (!e || !shown(*e)) continue;
        const auto text = textOf(*e);
        if (text.empty()) continue;
        if (!all.empty()) all += " | ";
        all += text;
    }
    return all;
}

bool Screen::shows(const std::string& part) { return shownTexts().find(part) != std::string::npos; }

std::vector<Screen::Target> Screen::targets() {
    const auto s = scene();
    return s ? soak::ClickTargets::find(*s) : std::vector<Target>{};
}

std::optional<Screen::Target> Screen::button(const std::string& label) {
    for (auto& t : targets())
        if (labelOf(*t.entity) == label) return t;
    return std::nullopt;
}

std::optional<Screen::Target> Screen::buttonWith(const std::string& part) {
    for (auto& t : targets())
        if (labelOf(*t.entity).find(part) != std::string::npos) return t;
    return std::nullopt;
}

std::optional<Screen::Target> Screen::aim(const EntityPtr& e) {
    const auto s = scene();
    Target t;
    if (!s || !e || !soak::ClickTargets::aim(*s, e, t)) return std::nullopt;
    return t;
}

std::optional<Screen::Target> Screen::aimClear(const EntityPtr& e) {
    const auto t = aim(e);
    if (!t) return t;
    // Finding the entity itself here, or something without a button, does not spoil the aim. The
    // scene needs no check because aim has already found one.
    const auto over = soak::ClickTargets::under(*scene(), t->x, t->y);
    if (over && over != e && over->button) return std::nullopt;
    return t;
}

Screen::Target Screen::at(const EntityPtr& e) {
    const auto s = scene();
    double camX = 0, camY = 0;
    // Entities placed in the world are shifted by the camera: with it at x 1000, an entity at 1480
    // lies at game x 480.
    if (s && s->view && s->view->camera && !e->getIsScreenCoordinates()) {
        camX = s->view->camera->x;
        camY = s->view->camera->y;
    }
    Target t;
    t.entity = e;
    t.x = pixelsX(e->position->x - camX);
    t.y = pixelsY(e->position->y - camY);
    return t;
}

double Screen::pixelsX(double gameX) {
    const int device = qor::Config::devicePixelWidth;
    // The cast keeps the fraction: 1440 device pixels over 960 units give 1.5, not 1. Without a
    // device size the scale is 1.
    return (device > 0 ? static_cast<double>(device) / qor::Config::gameWindowWidth : 1) * gameX;
}

double Screen::pixelsY(double gameY) {
    const int device = qor::Config::devicePixelHeight;
    return (device > 0 ? static_cast<double>(device) / qor::Config::gameWindowHeight : 1) * gameY;
}

}  // namespace campaign
