#pragma once
// A diagram of the planned solar systems for "tools/make-content --preview": each place a
// dot (its colour says its kind, a ring marks a market), each lane a line (red for danger),
// each battle mark a small cross, and the dock numbers in a tiny pixel font, so the plan
// can be read at a glance before the game draws it.

#include <string>

#include "GalaxyPlan.h"
#include "Pixmap.h"

class MapPreview {
public:
    static void write(const GalaxyPlan& plan, const std::string& path);

private:
    static Pixmap drawSystem(const SpaceMap& map);
};
