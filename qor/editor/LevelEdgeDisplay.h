#pragma once
// Shows where the four edges of the level being edited lie: small half-transparent markers
// spaced evenly along each edge, turned to point into the level, drawn among the placed
// entities. Only markers inside the view exist on screen; the marker entities are pooled
// and reused from tick to tick, so panning makes no new entities once the pool is large
// enough. Off until the designer switches the markers on.

#include <memory>
#include <vector>

#include "core/Object.h"
#include "qor/game/Entity.h"

namespace qor::flash::display {
class Image;
}

namespace qor::editor {

class GameEditor;

class LevelEdgeDisplay : public core::Object {
public:
    CORE_CLASS(LevelEdgeDisplay, "qor.editor.LevelEdgeDisplay", core::Object)

    static std::shared_ptr<LevelEdgeDisplay> create(const std::shared_ptr<GameEditor>& editor);
    void construct(const std::shared_ptr<GameEditor>& editor);

    std::vector<game::Entity::Ptr> children;  // the pool, shared by the four edges
    std::weak_ptr<GameEditor> editor;
    std::shared_ptr<flash::display::Image> childImage;
    double spacing = 125;  // the wanted distance between markers, in level units
    bool active = false;

    virtual void update();
    // Each places one edge's markers from pool entry `index` on and returns the first entry
    // it did not use.
    virtual int setLeftEdgeChildren(int index = 0);
    virtual int setRightEdgeChildren(int index);
    virtual int setTopEdgeChildren(int index);
    virtual int setBottomEdgeChildren(int index);
    virtual game::Entity::Ptr createChild();
    // The distance between neighbouring markers along the left and right edges, and along
    // the top and bottom edges.
    virtual double getVerticalInterval() const;
    virtual double getHorizontalInterval() const;
    virtual void activate() { active = true; }
    virtual void deactivate();

private:
    // One edge line: where it lies across the view (`edge`, half a marker either side, the
    // view's span that way), the stretch [from, to) its markers run along inside the view's
    // span the other way, their interval, and how they stand (`vertical`: along y).
    struct Edge {
        double edge, half, viewAcross, viewAcrossSize;
        double from, to, viewFrom, viewSize, interval;
        bool vertical;
        double rotation;
    };
    Edge alongY(int edge, double rotation) const;
    Edge alongX(int edge, double rotation) const;
    int placeEdge(const Edge& e, int index);
    static double interval(int length, double spacing);
};

}  // namespace qor::editor
