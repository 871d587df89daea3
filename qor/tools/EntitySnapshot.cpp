/*
 * Records the placement and images of a group of entities and builds new entities from the record.
 * The lists run in parallel: one index means the same entity in each of them, and the length of x
 * sets how many are rebuilt. Adding an entity also widens a box around the group. One way of
 * rebuilding uses that box to centre and scale the group under a parent; the other ignores it and
 * mixes the values of two snapshots at their recorded positions.
 */
#include "qor/tools/EntitySnapshot.h"

#include <cmath>

#include "core/StaticReset.h"
#include "qor/game/Entity.h"
#include "qor/resource/Resources.h"

namespace qor::tools {

using game::Entity;

namespace {

// A function rather than a constant list, so that the static's first value and reset() cannot
// drift apart. It names imageNames but neither image nor the box edges.
std::vector<std::string> savedFields() {
    return {"x", "y", "rotation", "scaleX", "scaleY", "imageNames", "handleX", "handleY"};
}

}  // namespace

std::vector<std::string> EntitySnapshot::_fields = savedFields();

void EntitySnapshot::reset() { _fields = savedFields(); }
CORE_RESET(EntitySnapshot::reset);

// The box takes the position as the entity's centre and leaves rotation and handles out. At x =
// 100, width 40 and scaleX 0.5, the sides are 100 - 10 = 90 and 100 + 10 = 110.
void EntitySnapshot::add(const Entity& e) {
    const double w = e.getWidth(), h = e.getHeight();
    const double l = e.position->x - w * e.scaleX / 2, r = w * e.scaleX / 2 + e.position->x;
    const double t = e.position->y - h * e.scaleY / 2, b = h * e.scaleY / 2 + e.position->y;
    // The first entity sets the box outright; otherwise the edges' starting values would count as
    // part of the group. This has to come before the push to x below.
    if (x.empty()) {
        left = l;
        right = r;
        top = t;
        bottom = b;
    }
    if (l < left) left = l;
    if (r > right) right = r;
    if (t < top) top = t;
    if (b > bottom) bottom = b;
    x.push_back(e.position->x);
    y.push_back(e.position->y);
    rotation.push_back(e.rotation);
    scaleX.push_back(e.scaleX);
    scaleY.push_back(e.scaleY);
    const auto img = e.getImage();
    image.push_back(img);
    // An entity without an image still adds an entry, which keeps the indexes of the lists
    // aligned.
    imageNames.push_back(img ? img->id : std::string());
    handleX.push_back(e.handleX);
    handleY.push_back(e.handleY);
}

namespace {
// The entry, or `fallback` when the list is too short (a restored snapshot may be cut).
double at(const std::vector<double>& list, std::size_t i, double fallback) { return i < list.size() ? list[i] : fallback; }
}  // namespace

EntitySnapshot::EntityList EntitySnapshot::recreate(Entity& parent, double width) {
    const double w = right - left, h = bottom - top;
    // One factor serves both axes, so the group keeps its proportions and `width` alone sets its
    // size. A box without width, or one so narrow that the quotient overflows, keeps scale 1.
    const double s = w > 0 && std::isfinite(width / w) ? width / w : 1;
    EntityList result;
    for (std::size_t i = 0; i < x.size(); ++i) {
        auto e = Entity::create();
        // Puts the middle of the box at the parent's origin. With left = 50, right = 250 and a
        // width of 100, s is 0.5, and an entity at x = 100 lands at (100 - 50 - 100) * 0.5 = -25.
        parent.addChild(e, (x[i] - left - w / 2) * s, (at(y, i, 0) - top - h / 2) * s);
        e->rotation = at(rotation, i, 0);
        e->scaleX = at(scaleX, i, 1) * s;
        e->scaleY = at(scaleY, i, 1) * s;
        e->setHandleX(at(handleX, i, 0));
        e->setHandleY(at(handleY, i, 0));
        e->setImage(i < image.size() ? image[i] : nullptr);
        result.push_back(e);
    }
    return result;
}

// Weight 1 gives this snapshot and 0 the other; it is not clamped. Without another snapshot this
// one is blended with itself. The new entities get no parent here.
EntitySnapshot::EntityList EntitySnapshot::recreateGlobally(const std::shared_ptr<EntitySnapshot>& otherGiven, double weight) {
    const EntitySnapshot& other = otherGiven ? *otherGiven : *this;
    const double u = 1 - weight;
    EntityList result;
    for (std::size_t i = 0; i < x.size(); ++i) {
        const auto blend = [&](const std::vector<double>& mine, const std::vector<double>& theirs, double fallback) {
            const double own = at(mine, i, fallback);
            // Where the other list is shorter, the own value stands in and comes out unchanged.
            // With weight 0.25, own 10 and other 30, the result is 2.5 + 22.5 = 25.
            return own * weight + at(theirs, i, own) * u;
        };
        auto e = Entity::create();
        e->position->setValues(blend(x, other.x, 0), blend(y, other.y, 0));
        e->rotation = blend(rotation, other.rotation, 0);
        e->scaleX = blend(scaleX, other.scaleX, 1);
        e->scaleY = blend(scaleY, other.scaleY, 1);
        e->setHandleX(blend(handleX, other.handleX, 0));
        e->setHandleY(blend(handleY, other.handleY, 0));
        // Images come from this snapshot alone. add() grows both lists together, so a snapshot
        // filled by it has equal lengths and looks its images up by id in the branch below.
        if (image.size() > imageNames.size()) e->setImage(image[i]);
        else if (i < imageNames.size()) e->setImage(resource::Resources::getImage(imageNames[i]));
        result.push_back(e);
    }
    return result;
}

CORE_REGISTER(EntitySnapshot) {
    b.field("x", &EntitySnapshot::x);
    b.field("y", &EntitySnapshot::y);
    b.field("rotation", &EntitySnapshot::rotation);
    b.field("scaleX", &EntitySnapshot::scaleX);
    b.field("scaleY", &EntitySnapshot::scaleY);
    b.field("image", &EntitySnapshot::image);
    b.field("imageNames", &EntitySnapshot::imageNames);
    b.field("handleX", &EntitySnapshot::handleX);
    b.field("handleY", &EntitySnapshot::handleY);
    b.field("left", &EntitySnapshot::left);
    b.field("right", &EntitySnapshot::right);
    b.field("top", &EntitySnapshot::top);
    b.field("bottom", &EntitySnapshot::bottom);
    b.staticField("_fields", &EntitySnapshot::_fields);
}

}  // namespace qor::tools
