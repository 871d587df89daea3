// artgen: draws pictures from a recipe, one line per picture (or animation).
//
//   artgen --recipe ART.txt --out DIR [--scale 1] [--part K/N]
//
// Recipe lines: NAME KIND [key=value ...]. Kinds: panel, button, tickbox, badge, busy,
// choice, corner, marker (the interface), hull, hullicon (ships), planet, station, gate,
// beacon, debris, sun, sky (the maps), glow, spark, explosion (effects), icon (goods, items,
// event pictures), portrait (faces), lane, trader, arrow (lanes, their traffic and the quest
// pointers), blackhole, storm, comet, asteroids (the map's hazards), plate, gauge, divider,
// rim, shade, halo, scanlines, backdrop, sheen (the heads-up display's pieces, HudPainter.h),
// logo, card, figure, hexgrid (the front end, MenuPainter.h).
// Sizes are game units, drawn at scale
// pixels each: 1 (the default) is the game's own size, at which the sheets' pictures are
// drawn; the window icon is drawn at 2. NAME is the file
// written: "x.png", or "x.bmp" for a BMP (the window icon). An animation writes its
// frames as the game numbers them: explosion.png gives explosion0000.png,
// explosion0001.png, ...
//
// --part K/N draws only the Kth line of every N (from 0): N runs into N folders draw a
// long recipe side by side. A name made twice is then found by whoever gathers the folders.

#include <cstdio>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "BeaconPainter.h"
#include "DebrisPainter.h"
#include "DockscapePainter.h"
#include "EffectPainter.h"
#include "FacePainter.h"
#include "GatePainter.h"
#include "HazardPainter.h"
#include "HudPainter.h"
#include "HullPainter.h"
#include "IconPainter.h"
#include "InterfacePainter.h"
#include "LanePainter.h"
#include "MenuPainter.h"
#include "PlanetPainter.h"
#include "SkyPainter.h"
#include "StationPainter.h"
#include "SunPainter.h"
#include "Recipe.h"
#include "ToolCommandLine.h"
#include "ToolError.h"
#include "WorkShare.h"

namespace fs = std::filesystem;

namespace {

ArtFrames paint(const RecipeLine& line, double scale) {
    const std::string& k = line.kind();
    if (k == "panel" || k == "blank" || k == "button" || k == "tickbox" || k == "badge" || k == "busy" || k == "choice" ||
        k == "corner" || k == "marker")
        return InterfacePainter::paint(line, scale);
    if (k == "hull" || k == "hullicon" || k == "hullbacking") return HullPainter::paint(line, scale);
    if (k == "planet") return PlanetPainter::paint(line, scale);
    if (k == "glow" || k == "spark" || k == "explosion") return EffectPainter::paint(line, scale);
    if (k == "station") return StationPainter::paint(line, scale);
    if (k == "gate") return GatePainter::paint(line, scale);
    if (k == "beacon") return BeaconPainter::paint(line, scale);
    if (k == "debris") return DebrisPainter::paint(line, scale);
    if (k == "sun") return SunPainter::paint(line, scale);
    if (k == "sky") return SkyPainter::paint(line, scale);
    if (k == "dockscape") return DockscapePainter::paint(line, scale);
    if (k == "icon") return IconPainter::paint(line, scale);
    if (k == "portrait") return FacePainter::paint(line, scale);
    if (k == "lane" || k == "trader" || k == "arrow") return LanePainter::paint(line, scale);
    if (k == "blackhole" || k == "storm" || k == "comet" || k == "asteroids") return HazardPainter::paint(line, scale);
    if (HudPainter::paints(k)) return HudPainter::paint(line, scale);
    if (MenuPainter::paints(k)) return MenuPainter::paint(line, scale);
    line.fail("unknown kind '" + k +
              "' (panel, button, tickbox, badge, busy, choice, corner, marker, hull, hullicon, planet, glow, spark, "
              "explosion, station, gate, beacon, debris, sun, sky, icon, portrait, lane, trader, arrow, blackhole, "
              "storm, comet, asteroids, dockscape, plate, gauge, divider, rim, shade, halo, scanlines, backdrop, sheen, logo, card, "
              "figure, hexgrid)");
}

std::string frameName(const std::string& name, int index) {
    char number[16];
    std::snprintf(number, sizeof number, "%04d", index);
    auto dot = name.find('.');
    return dot == std::string::npos ? name + number : name.substr(0, dot) + number + name.substr(dot);
}

// A PNG of artgen's is a frame on its way into a sheet, which sheetpack compresses.
void write(const Pixmap& picture, const fs::path& path) {
    if (path.extension() == ".bmp") picture.saveBmp(path.string());
    else picture.saveDraftPng(path.string());
}

int run(ToolCommandLine& args) {
    std::string recipe, out;
    double scale = 1;
    WorkShare share;
    while (args.next()) {
        if (args.option() == "--recipe") recipe = args.value();
        else if (args.option() == "--out") out = args.value();
        else if (args.option() == "--scale") scale = std::stod(args.value());
        else if (args.option() == "--part") share = WorkShare::parse(args.value());
        else args.unknown();
    }
    if (recipe.empty() || out.empty() || scale <= 0 || scale > 8)
        throw ToolError("usage: artgen --recipe ART.txt --out DIR [--scale 1] [--part K/N]");
    fs::create_directories(out);
    std::set<std::string> written;
    const std::vector<RecipeLine> lines = Recipe::load(recipe);
    for (std::size_t index = 0; index < lines.size(); ++index) {
        if (!share.takes(index)) continue;
        const RecipeLine& line = lines[index];
        fs::path name = line.name();
        if (name.extension() != ".png" && name.extension() != ".bmp") line.fail("the name must end in .png or .bmp");
        ArtFrames frames = paint(line, scale);
        for (std::size_t i = 0; i < frames.size(); ++i) {
            std::string file = frames.size() == 1 ? line.name() : frameName(line.name(), static_cast<int>(i));
            if (!written.insert(file).second) line.fail("makes " + file + ", which an earlier line made");
            write(frames[i], fs::path(out) / file);
        }
        // One line a picture drawn: tools/make-content counts them for its progress line.
        std::printf("drew %s\n", line.name().c_str());
        std::fflush(stdout);
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) { return ToolCommandLine::run("artgen", argc, argv, run); }
