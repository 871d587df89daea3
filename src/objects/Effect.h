#pragma once
// Short-lived effects over the game world. What stands here is the "Blocked!" notice that a
// shot of the player's side shows when an asteroid in the middle ground stands in its way;
// the other effects arrive with the heads-up display's effects.

#include <string>

namespace objects {

class Effect {
public:
    // At most one notice every MIN_BLOCKED_MS, so a burst of blocked shots shows one.
    static constexpr int MIN_BLOCKED_MS = 100;

    static void createBlocked(double x, double y);
    // A puff of smoke played once at the point, in front of the map or battle; behind the
    // player's plane for a depth below 0.8.
    static void createExplosion(double x, double y, int frameDelay = 3, double depth = 1.0);
    // A white flash played once at the point, drawn additively, in front of the map or
    // battle; behind the player's plane for a depth below 0.8.
    static void createFlash(double x, double y, double scale = 1.0, double depth = 1.0);
    // A cannon's muzzle flash, the mark of a shot that hit nothing, and small and big
    // explosions at the point; each stands behind the player's plane for a depth below 0.8.
    static void createMuzzleFlash(double x, double y, double depth = 1.0);
    static void createHitNothing(double x, double y, double depth = 1.0);
    static void createSmallExplosion(double x, double y, int speed = 3, double depth = 1.0);
    static void createBigExplosion(double x, double y, double depth = 1.0);

    static int lastBlocked;  // platform milliseconds of the last notice shown
    static void reset();
};

}  // namespace objects
