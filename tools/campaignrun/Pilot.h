#pragma once
// The part of the captain that plays one kind of screen. Each tick on which the hands are
// free, the captain asks the pilot of the screen on top to act; a pilot looks at the screen,
// queues what the hands are to do, and answers whether it did anything. The shared Deck is
// the captain's memory and hands.

#include <random>
#include <string>

#include "Hands.h"
#include "Journal.h"
#include "Screen.h"

namespace definitions::character {
class CharacterDefinition;
class PlayerDefinition;
}

namespace campaign {

struct Deck {
    Hands hands;
    Journal* journal = nullptr;
    int tick = 0;
    bool sideQuests = false;  // take the bars' jobs too
    bool trace = false;
    bool atlas = false;  // print each system's map once, as the captain first sees it
    // The captain's name, and whether the run plays the campaign or free trade.
    std::string name = "Dava";
    // How the captain fights: as a newcomer to the battle screen (late and rough, never
    // steering), and whether the first battles are sat out and lost.
    bool novice = false;
    int loseFirst = 0;
    int battlesBegun = 0;  // battles the captain has entered so far
    int portVisits = 0;    // ports the captain has been in so far, the last at `lastPort`
    int lastPort = -1;
    // The captain's own dice (reaction times), apart from the game's, so that the game's
    // draws stay those of a run without them.
    std::mt19937 dice;

    // Whether the battle being fought is one the captain sits out, and whether the next one
    // will be (a prompt that offers it takes the fight, to lose it).
    bool sitsOut() const { return battlesBegun <= loseFirst; }
    bool sitsOutNext() const { return battlesBegun < loseFirst; }

    void log(const std::string& what) const;
    // A click on a target, then a pause long enough for the screen to answer.
    void click(const Screen::Target& t, int pauseAfter = 20);
    // The captain playing now, or null.
    static definitions::character::PlayerDefinition* player();
    // The flown hull's health as a share of its whole (1 with no hull to judge).
    static double hullShare();
    // Whether the captain runs a bar's job (a quest outside the story).
    static bool onAJob(const definitions::character::PlayerDefinition& player);
    // The hulls of a captain's fleet together, as the map ship's card shows them.
    static double fleetHealth(const definitions::character::CharacterDefinition& captain);
};

class Pilot {
public:
    explicit Pilot(Deck& deck) : deck_(deck) {}
    virtual ~Pilot() = default;
    Pilot(const Pilot&) = delete;
    Pilot& operator=(const Pilot&) = delete;

    // Acts on the screen on top; false when there was nothing for this pilot to do.
    virtual bool act() = 0;

protected:
    Deck& deck_;
};

}  // namespace campaign
