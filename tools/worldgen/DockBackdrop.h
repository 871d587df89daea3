#pragma once
// The painted backdrop of a dock's record in "trade.dat": which of the port themes it shows
// (a green, desert, ice or foundry world, an orbital station, a dead rock), the pictures
// and where they stand, the buildings of its services, the landing pad, and the drifting
// asteroids, fog and looping ambient sound of its "extradata" (a system's primary port has
// all five buildings). Positions are in the 800-wide layout the game scales to its window;
// buildings stand on the landing field at rest.

#include <string>
#include <utility>
#include <vector>

#include "Place.h"

class DockBackdrop {
public:
    // The record lines: "background=", then "imageN=" and "posN=" for each prop.
    static std::string lines(const Place& p);
    // The "extradata" pieces the theme adds (asteroids, fog, the ambient loop), key and value.
    static std::vector<std::pair<std::string, std::string>> extra(const Place& p);
};
