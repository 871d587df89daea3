#pragma once
// Where every text of a scene is laid out, in game units of the 960x600 frame, read from the
// glyph quads the renderer is handed (not from pixels): for checks that a screen's texts lie
// inside the window and inside the panel they belong to.

#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "qor/game/Entity.h"
#include "qor/game/Scene.h"

namespace support {

struct Box {
    double left = 0, top = 0, right = 0, bottom = 0;

    bool contains(const Box& inner, double slack = 0) const {
        return inner.left >= left - slack && inner.top >= top - slack && inner.right <= right + slack &&
               inner.bottom <= bottom + slack;
    }
    bool overlaps(const Box& other) const {
        return left < other.right && other.left < right && top < other.bottom && other.top < bottom;
    }
};

struct LaidOutText {
    std::string text;                          // the text its entity was given ("" when unknown)
    Box box;                                   // the glyphs' extent on the frame
    std::shared_ptr<qor::game::Entity> owner;  // the entity that shows the text
    std::string layer;                         // the drawing layer's name
};

// The frame itself: 0..960 x 0..600.
Box window();

// The screen rectangle of what an entity's picture draws (its handle, scale, the camera and the
// picture's transparent margins taken in).
Box boundsOf(const qor::game::Entity& entity, const qor::game::Scene& scene);

// Every text the scene would draw on the next frame: shown, not empty, with a visible alpha;
// a text clipped by a viewport of its own is cut to it, and left out when nothing remains.
std::vector<LaidOutText> laidOutTexts(const qor::game::Scene& scene);

// The ones of them whose owner is `panel` or lies under it.
std::vector<LaidOutText> textsUnder(const std::vector<LaidOutText>& texts, const qor::game::Entity& panel);

std::ostream& operator<<(std::ostream& out, const Box& box);
std::ostream& operator<<(std::ostream& out, const LaidOutText& text);

}  // namespace support
