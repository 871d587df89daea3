#pragma once
// A small box with white text over an entity, such as "You are here!" over the player's
// ship on the map. The requester asks for it every tick it should show; the first request
// makes it, later ones refresh it, and once the requests stop it fades within 20 ticks and
// goes 201 ticks after the last refresh. One hint per entity; a tool tip over the same
// entity takes precedence. Opening a prompt or a panel kills every hint: it then takes no
// refresh and fades out.

#include <memory>
#include <string>
#include <vector>

#include "qor/game/Entity.h"

namespace objects {

class Hint : public qor::game::Entity {
public:
    CORE_CLASS(Hint, "objects.Hint", qor::game::Entity)

    static constexpr int FADE_TICKS = 20;
    static constexpr int LIFE_TICKS = 200;
    static constexpr int LINE_CHARS = 30;
    static constexpr int LINE_SPACING = 20;
    static constexpr const char* LAYER = "gui7";
    static constexpr const char* BACKING = "hintbacking.png";
    static constexpr double TEXT_MARGIN = 12;  // backing around the text, in pixels: clear of its rim

    // The width and height of a box's text block.
    struct Block {
        double width = 0;
        double height = 0;
    };

    static std::shared_ptr<Hint> create();
    // The new hint over the entity, or none when one is there already (it is refreshed and
    // moved instead, keeping its text) or a tool tip is over it.
    static std::shared_ptr<Hint> createOver(const std::shared_ptr<qor::game::Entity>& over, const std::string& text);
    // The text broken into lines of white text, children of the box standing above its
    // anchor, 20 apart, on the hint backing stretched to hold them.
    static Block buildTextBlock(qor::game::Entity& box, std::vector<std::shared_ptr<qor::game::Entity>>& lines,
                                const std::string& text, const std::string& layer);

    std::weak_ptr<qor::game::Entity> over;
    std::vector<std::shared_ptr<qor::game::Entity>> lineEntities;
    int fadeOut = 0;
    double initialAlphaMult = 0;
    bool kill = false;

    static std::vector<std::shared_ptr<Hint>> allHints;

    void _update() override;
    void _remove() override;
    void _removeRegardless() override { _remove(); }
    virtual void refresh();

    static void reset();
    // Whether a prompt or a panel over the scene, or one just closed, puts out its boxes. The
    // settling of a new scene's interface in its first ticks does not: a box asked for from
    // its first tick (the first battle's "Click to fire!") is seen.
    static bool putOut(const qor::game::Scene& scene);

private:
    void placeOver(const qor::game::Entity& e);
    static void fitBackingTo(qor::game::Entity& box, const std::vector<std::shared_ptr<qor::game::Entity>>& lines,
                             const Block& block);
};

}  // namespace objects
