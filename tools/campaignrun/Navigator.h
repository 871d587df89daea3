#pragma once
// Flies the captain's ship to a dock as a player does: a click on the place when it is on
// screen, else on its mark in the Map tab's overview (dragged into view when it lies outside
// it); a dock in another system is reached through the jump gate towards it. It says when
// the ship is there, on its way, or cannot go, and why.

#include <memory>
#include <string>
#include <vector>

#include "Hud.h"
#include "Pilot.h"

namespace galaxy {
class PlanetIcon;
}
namespace scenes {
class GalaxyScene;
}

namespace campaign {

class Navigator {
public:
    enum class State { Arrived, Moving, Clicked, Blocked };

    explicit Navigator(Deck& deck) : deck_(deck), hud_(deck) {}

    // One step towards the dock.
    State goTo(int dock);
    // Lands on (or passes the gate of) the place the ship is parked at.
    bool land();
    // Why the last goTo was blocked.
    const std::string& why() const { return why_; }

    // The map of a system on top, or null.
    static std::shared_ptr<scenes::GalaxyScene> systemMap();
    static std::shared_ptr<galaxy::PlanetIcon> place(const scenes::GalaxyScene& map, int dock);
    // The dock the ship is parked at (not under way), or -1.
    static int parkedAt();
    // Whether the dock can be flown to from here (its system's gate, then it).
    static bool reachable(int dock, std::string* why = nullptr);
    static int systemOf(int dock) { return dock / 1000 + 1; }

private:
    State viaMapTab(const std::vector<std::shared_ptr<galaxy::PlanetIcon>>& hops);
    static std::vector<std::shared_ptr<galaxy::PlanetIcon>> route(const scenes::GalaxyScene& map,
                                                                  const std::shared_ptr<galaxy::PlanetIcon>& icon);
    bool dragToward(double x, double y);
    State wander(const scenes::GalaxyScene& map);

    Deck& deck_;
    Hud hud_;
    std::string why_;
    int lastClickTick_ = -1000;
    int drags_ = 0;  // overview drags since the last click on a place
    int overviewRestUntil_ = -1;
    std::weak_ptr<galaxy::PlanetIcon> lastClicked_;
};

}  // namespace campaign
