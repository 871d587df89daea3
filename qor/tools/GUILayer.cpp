/*
 * Keeps a stack whose last child is the screen in use. push tears down the current top before it
 * runs the new creation function, and pop tears down the top before it runs the stored function of
 * the screen below. Both pass the function's result through flattenLayouts, and a missing function
 * gives a screen without elements.
 */
#include "qor/tools/GUILayer.h"

#include "qor/game/Entity.h"
#include "qor/plugins/EntityButton.h"

namespace qor::tools {

void GUILayer::push(Creation create, bool replace) {
    if (!children.empty()) {
        children.back()->destroyElements();
        if (replace) children.pop_back();
    }
    auto screen = std::make_shared<GUILayer>();
    screen->elements = std::make_shared<std::vector<EntityPtr>>(flattenLayouts(create ? create() : core::Dynamic()));
    screen->creation = std::move(create);
    children.push_back(screen);
}

void GUILayer::pop() {
    if (children.empty()) return;
    // The local pointer keeps the screen alive after pop_back, so its elements can still be torn
    // down.
    auto top = children.back();
    children.pop_back();
    top->destroyElements();
    if (children.empty()) return;
    auto& below = *children.back();
    below.destroyElements();
    below.elements = std::make_shared<std::vector<EntityPtr>>(flattenLayouts(below.creation ? below.creation() : core::Dynamic()));
    for (const auto& e : *below.elements)
        if (e->button) e->button->enable();
}

// Depth first and in order: [a, [b, [c]]] gives a, b, c. A value that is not an array gives an
// empty list, even when it is itself an entity.
core::DynArray GUILayer::flattenArray(const core::Dynamic& list) const {
    core::DynArray out;
    const auto members = list.arrayPtr();
    if (!members) return out;
    for (const auto& m : *members) {
        if (m.isArray()) {
            auto inner = flattenArray(m);
            out.insert(out.end(), inner.begin(), inner.end());
        } else {
            out.push_back(m);
        }
    }
    return out;
}

std::vector<GUILayer::EntityPtr> GUILayer::flattenLayouts(const core::Dynamic& list) const {
    std::vector<EntityPtr> out;
    for (const auto& m : flattenArray(list))
        if (auto e = m.as<game::Entity>()) out.push_back(e);
    return out;
}

void GUILayer::destroyElements() {
    if (!elements) return;
    for (const auto& e : *elements) {
        if (e->button) e->button->disable();
        for (const auto& p : e->plugins) {
            p->reverse();
            p->removeWhenDone = true;
        }
    }
    // A new vector, not a cleared one: whoever still holds the old list keeps its entities.
    elements = std::make_shared<std::vector<EntityPtr>>();
}

// Searches the lowest screen first. Within one screen's elements the first button of that name
// decides, even if a later one shares it.
bool GUILayer::buttonHit(const std::string& name) {
    for (const auto& screen : children)
        if (screen->buttonHit(name)) return true;
    if (!elements) return false;
    for (const auto& e : *elements)
        if (e->button && e->button->name == name) return e->button->mHit();
    return false;
}

GUILayer::EntityPtr GUILayer::getButton(const std::string& name) {
    for (const auto& screen : children)
        if (auto found = screen->getButton(name)) return found;
    if (!elements) return nullptr;
    for (const auto& e : *elements)
        if (e->button && e->button->name == name) return e;
    return nullptr;
}

CORE_REGISTER(GUILayer) {}

}  // namespace qor::tools
