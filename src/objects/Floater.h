#pragma once
// The base of the short texts that float over the game where something happened: the
// notices ("Blocked!", "Interrupted!") and the counters of experience and money. Each keeps
// out of the way of those made before it: one that would cover an older one's words stands
// just below them. None is seen while a prompt or a talk stands over its scene; it rises and
// fades on unseen, so that no figure is drawn over a notice's words.

#include "qor/game/Entity.h"

namespace objects {

class Floater : public qor::game::Entity {
public:
    CORE_CLASS(Floater, "objects.Floater", qor::game::Entity)

    static constexpr double GAP = 2;  // between a floater's words and those it stands under

    // Where the words are drawn, in screen units.
    struct Box {
        double left = 0, top = 0, right = 0, bottom = 0;
        bool overlaps(const Box& o) const { return left < o.right && o.left < right && top < o.bottom && o.top < bottom; }
    };
    // False while there are no words.
    bool wordsBox(Box& out);

protected:
    // Once a tick, after the floater has moved.
    void settle();
};

}  // namespace objects
