#pragma once
// A trade lane between two places of one map (indices into the map's places). A danger
// lane leads from a living place into dead space; the game hides it until the player is at
// one of its ends and hangs asteroid fields on it.

struct Lane {
    int a = 0, b = 0;
    bool danger = false;
};
