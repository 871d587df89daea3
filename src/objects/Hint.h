#pragma once
// A small box with white text over an entity, such as "You are here!" over the player's
// ship on the map. The requester asks for it every tick it should show; the first request
// makes it, later ones refresh it, and once the requests stop it fades and goes. What
// stands here is the hint itself; its backing picture and the tool tips that take
// precedence over it arrive with the heads-up display's effects.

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
    static constexpr const char* LAYER = "gui7";

    static std::shared_ptr<Hint> create();
    // The new hint over the entity, or none when one is there already (it is refreshed and
    // moved instead).
    static std::shared_ptr<Hint> createOver(const std::shared_ptr<qor::game::Entity>& over, const std::string& text);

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

private:
    void placeOver(const qor::game::Entity& e);
};

}  // namespace objects
