/*
 * Builds leaves and places the entities of a layout tree. Sizes have to be worked out from the
 * leaves up, since a parent reads its children's sizes; flatten then goes from the root down,
 * handing each container's top-left corner to its children.
 */
#include "qor/layout/Layout.h"

#include "qor/game/Entity.h"

namespace qor::layout {

Layout::Ptr Layout::leaf(const std::shared_ptr<game::Entity>& e) {
    auto l = std::make_shared<Layout>();
    l->entity = e;
    l->compute();
    return l;
}

double Layout::getWidth() const { return entity ? entity->getWidth() : 0; }
double Layout::getHeight() const { return entity ? entity->getHeight() : 0; }

const Layout::List& Layout::childList() const {
    // One shared empty list stands in for absent children, so callers can loop without a null
    // check.
    static const List none;
    return children ? *children : none;
}

Layout::Entities Layout::flatten(double offsetX, double offsetY) {
    if (entity) {
        entity->position->x = x + offsetX;
        entity->position->y = y + offsetY;
        return {entity};
    }
    // x and y give a centre, while children count from the top-left corner, hence the half size
    // taken off: width 100 centred at 200 gives 150, and a child at 30 lands at 180.
    const double ox = offsetX + x - getWidth() / 2, oy = offsetY + y - getHeight() / 2;
    Entities out;
    for (const auto& child : childList()) {
        auto placed = child->flatten(ox, oy);
        out.insert(out.end(), placed.begin(), placed.end());
    }
    return out;
}

double Layout::greatestWidth(const List& layouts) const {
    double best = 0;
    for (const auto& l : layouts)
        if (l->getWidth() > best) best = l->getWidth();
    return best;
}

double Layout::greatestHeight(const List& layouts) const {
    double best = 0;
    for (const auto& l : layouts)
        if (l->getHeight() > best) best = l->getHeight();
    return best;
}

CORE_FIELDS(Layout, entity, x, y, _width, _height)

}  // namespace qor::layout
