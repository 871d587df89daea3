// fontgen: makes the game's bitmap fonts from a recipe, or previews made fonts.
//
//   fontgen --recipe FONTS.txt --out DATA_DIR [--font-dir DIR]
//   fontgen --preview OUT.png --data DATA_DIR --spec "name,divisor,offsetX,offsetY,sizeOffset" ...
//
// Recipe lines: NAME smooth|pixel file=FONT.ttf size=PIXELS [upscale=N] [yshift=PIXELS]
// [first=32] [last=126]. "smooth" renders antialiased glyphs; "pixel" renders them
// monochrome and enlarges them by upscale with square pixels. Each line writes NAME.fnt
// and NAME.png.

#include <filesystem>
#include <string>
#include <vector>

#include "BitmapFontWriter.h"
#include "FontPreview.h"
#include "GlyphRasterizer.h"
#include "Recipe.h"
#include "ToolCommandLine.h"
#include "ToolError.h"

namespace fs = std::filesystem;

namespace {

void makeFont(const RecipeLine& line, const std::string& fontDir, const std::string& out) {
    if (line.kind() != "smooth" && line.kind() != "pixel") line.fail("kind must be smooth or pixel");
    RasterOptions options;
    options.monochrome = line.kind() == "pixel";
    options.pixelSize = line.integer("size", 64, 4, 512);
    options.upscale = options.monochrome ? line.integer("upscale", 1, 1, 16) : 1;
    options.yShift = line.integer("yshift", 0, -1000, 1000);
    int first = line.integer("first", 32, 1, 255), last = line.integer("last", 126, 1, 255);
    fs::path file = line.text("file", "DejaVuSans.ttf");
    line.finish();
    if (file.is_relative()) file = fs::path(fontDir) / file;

    GlyphRasterizer raster(file.string(), options);
    std::vector<FontGlyph> glyphs;
    for (int code = first; code <= last; ++code) glyphs.push_back(raster.render(code));
    FontMetrics metrics{raster.faceName(), options.pixelSize * options.upscale, raster.lineHeight(), raster.baseline()};
    BitmapFontWriter writer(std::move(glyphs), raster.kerning(first, last), metrics);
    writer.write(out, line.name());
}

int run(ToolCommandLine& args) {
    std::string recipe, out, fontDir = "/usr/share/fonts/truetype/dejavu", preview, data;
    std::vector<std::string> specs;
    while (args.next()) {
        if (args.option() == "--recipe") recipe = args.value();
        else if (args.option() == "--out") out = args.value();
        else if (args.option() == "--font-dir") fontDir = args.value();
        else if (args.option() == "--preview") preview = args.value();
        else if (args.option() == "--data") data = args.value();
        else if (args.option() == "--spec") specs.push_back(args.value());
        else args.unknown();
    }
    if (!preview.empty() && !data.empty() && !specs.empty()) {
        FontPreview::render(data, specs, preview);
        return 0;
    }
    if (recipe.empty() || out.empty())
        throw ToolError("usage: fontgen --recipe FONTS.txt --out DIR [--font-dir DIR] | "
                        "fontgen --preview OUT.png --data DIR --spec SPEC ...");
    for (const RecipeLine& line : Recipe::load(recipe)) makeFont(line, fontDir, out);
    return 0;
}

}  // namespace

int main(int argc, char** argv) { return ToolCommandLine::run("fontgen", argc, argv, run); }
