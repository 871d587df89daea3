#include "DockBackdrop.h"

#include <cstdio>

namespace {

struct Theme {
    const char* background;  // 800 x 600, "...battleN.png": the battle backdrop N too
    const char* middle;      // 800 x 800, or none
    const char* front;       // 800 x 1200, or none
    bool buildings;          // the port's services stand on its field
    int asteroids;
    const char* fog;         // 8 integers, or none
    const char* emitter;     // "smokespawner.png", "snowspawner.png" or none
    const char* ambient;     // the sound the port loops while the ship stands there
};

// A green world hums with life, a desert and an ice world are wind-swept, a foundry rumbles,
// a station drones with its machinery and a dead rock has only the hiss of deep space.
const Theme GREEN{"islandbattle1.png", "islandmiddle.png", "islandfront.png", true, 0, nullptr, nullptr,
                  "dockambient-jungle.mp3"};
const Theme DESERT{"desertbattle4.png", "desertmiddle.png", "desertfront.png", true, 0,
                   "[40, 255, 200, 140, 0, 255, 220, 160]", nullptr, "dockambient-snow.mp3"};
const Theme ICE{"snowbattle3.png", "snowmiddle.png", "snowfront.png", true, 0, "[50, 220, 236, 255, 0, 200, 220, 255]",
                "snowspawner.png", "dockambient-snow.mp3"};
const Theme FOUNDRY{"lavabattle2.png", "lavamiddle.png", "lavafront.png", true, 0, "[60, 255, 90, 40, 0, 60, 20, 10]",
                    "smokespawner.png", "dockambient-lava.mp3"};
const Theme STATION{"spacebattle0.png", "stationmiddle.png", nullptr, true, 6, nullptr, nullptr, "dockambient-space.mp3"};
const Theme DEAD{"asteroidbattle5.png", "asteroidmiddle.png", nullptr, false, 25, nullptr, nullptr,
                 "dockambient-deepspace.mp3"};

const Theme& themeOf(const Place& p) {
    if (p.kind == "deadworld" || p.kind == "deadspace") return DEAD;
    if (p.kind != "planet") return STATION;
    const std::string& e = p.economy;
    if (e == "mining" || e == "crystalworks") return DESERT;
    if (e == "ice") return ICE;
    if (e == "foundry" || e == "slaver" || e == "naval") return FOUNDRY;
    return GREEN;
}

// Each service's building, and where it stands on the field (layout units).
struct Building {
    const char* service;
    const char* image;
    int x;
};
constexpr Building BUILDINGS[] = {
    {"market", "commodities-icon.png", 92},   {"shipyard", "shipbuilder-icon.png", 208},
    {"bar", "bar-icon.png", 325},             {"equipment", "shipitems-icon.png", 540},
    {"mechanic", "mechanic-icon.png", 660},
};
constexpr int BUILDING_Y = 522;

class Props {
public:
    void add(const std::string& image, int x, int y) {
        ++n_;
        char pos[64];
        std::snprintf(pos, sizeof pos, "%d,%d", x, y);
        out_ += "image" + std::to_string(n_) + "=" + image + "\n";
        out_ += "pos" + std::to_string(n_) + "=" + pos + "\n";
    }
    const std::string& text() const { return out_; }

private:
    int n_ = 0;
    std::string out_;
};

}  // namespace

std::string DockBackdrop::lines(const Place& p) {
    const Theme& t = themeOf(p);
    std::string out = std::string("background=") + t.background + "\n";
    Props props;
    if (t.middle) props.add(t.middle, 400, 314);
    if (t.front) props.add(t.front, 400, 476);
    if (t.emitter) props.add(t.emitter, 400, 60);
    if (t.buildings && p.living()) {
        // A system's primary port offers every trade, whatever else its plan lists.
        for (const Building& b : BUILDINGS)
            if (p.primary || p.services.count(b.service)) props.add(b.image, b.x, BUILDING_Y);
        props.add("dock-smallshippad.png", 470, 575);
        props.add("dock-lamp0001.png", 30, 530);
        if (p.kind == "planet") props.add("firesmoke.png", 740, 500);
    }
    return out + props.text();
}

std::vector<std::pair<std::string, std::string>> DockBackdrop::extra(const Place& p) {
    const Theme& t = themeOf(p);
    std::vector<std::pair<std::string, std::string>> out;
    if (t.asteroids > 0) out.emplace_back("asteroids", std::to_string(t.asteroids));
    if (t.fog) out.emplace_back("fog", t.fog);
    out.emplace_back("ambientloop", t.ambient);
    return out;
}
