#pragma once
// The player's ship on the map: it shows the hull the player flies, takes clicks on
// planets, plans routes over the trade lanes and flies them leg by leg without stopping,
// accelerating from a standstill over 25 ticks. While the hull is damaged a health bar
// hangs under it; a glow marks the end of the route. Every tick it looks for contact with
// the other ships and hands the first one it touches to its contact handling: a quest
// meeting, a chance encounter, extortion or the battle-negotiation prompt. Landing on the
// planet it sits at opens the port, passes a jump gate, or, on the overview, enters a
// solar system. An open panel or prompt freezes it, and keeps clicks off for 30 ticks after.

#include <memory>
#include <string>
#include <vector>

#include "galaxy/ShipIcon.h"

namespace definitions::character {
class CharacterDefinition;
class PlayerDefinition;
}

namespace galaxy {

class NpcShipIcon;
class TradeLane;

class PlayerShipIcon : public ShipIcon {
public:
    CORE_CLASS(PlayerShipIcon, "galaxy.PlayerShipIcon", ShipIcon)

    static constexpr double ACCELERATION = 0.04;
    static constexpr double TOP_SPEED = 1.4;
    static constexpr double ACCELERATION_BOOST = 1.2;
    static constexpr double SABOTAGED_SPEED = 0.5;
    static constexpr double CLOAKED_ALPHA = 0.4;
    static constexpr int IGNORE_CLICKS_TICKS = 30;
    static constexpr int BACKDROP_TICKS = 100;
    static constexpr double MARKER_FADE = 0.05;
    static constexpr double CONTACT_DISTANCE = 10;
    static constexpr int NO_JUMP_GATE = 33;
    static constexpr int EXTORTION_LOW = 50, EXTORTION_HIGH = 200;

    static std::shared_ptr<PlayerShipIcon> create();
    void construct();

    std::shared_ptr<std::vector<Planet>> flyQueue;  // the planets still to pass, the last one the end
    std::shared_ptr<definitions::character::PlayerDefinition> playerDefinition;
    int oldTemplateNumber = -1;  // the hull whose picture is shown
    std::shared_ptr<qor::game::Entity> health_bar;  // only while the hull is damaged
    double accelerationProgress = 0;
    int ignoreClicksTimer = 0;
    Planet markerTarget;
    std::shared_ptr<qor::game::Entity> marker;  // the glow over the destination

    virtual void setImageFromShipDefinition();
    virtual void createHealthBar();
    virtual void updateHealthBar();
    // Contact with another ship, and with a hostile one.
    virtual void handleCollision(const std::shared_ptr<NpcShipIcon>& ship);
    virtual void handleNpcCollision(const std::shared_ptr<NpcShipIcon>& ship);
    virtual void updateMarker();
    virtual void checkForClicks();
    // Plans a route to the planet and starts flying it.
    virtual void pathTo(const Planet& destination);
    virtual bool isEscapePod() const;
    virtual void landOnPlanet(const Planet& planet);
    // The ship that waits in ambush at the dock the player lands at, or none.
    virtual std::shared_ptr<NpcShipIcon> findAmbushEnemy();

    // What the negotiation prompt is told of a hostile ship met: "occupation",
    // "bountyhunted", "attacking" or "beingattacked".
    std::string battleContext(const NpcShipIcon& ship) const;

    void _init() override;
    void _update() override;
    double speedMult() override;
    void cleanUp() override;

private:
    std::shared_ptr<definitions::ship::ShipDefinition> hull() const;
    bool cloaked() const;
    void testContact();
    void followRoute();
    void updateBattleBackdrop();
    void extort(NpcShipIcon& ship, double chance);
    void negotiate(const std::shared_ptr<NpcShipIcon>& ship);
    std::vector<std::shared_ptr<TradeLane>> sceneLanes();
    // The battle-negotiation prompt with the captain met.
    void openNegotiation(const std::shared_ptr<definitions::character::CharacterDefinition>& captain,
                         const std::string& context, const std::string& text, bool questBattle,
                         const std::string& faction);
    void showMessage(const std::string& title, const std::string& text);
    void jump(const Planet& gate);
    void dock(const Planet& planet);
    // Tells the map's acts of the port at the end of a new route.
    void approachPort();
    int portAhead_ = -1;  // the planet whose port was last told, -1 for none
    bool joinedToOnPlanet(const PlanetIcon& planet) const;
};

}  // namespace galaxy
