// sheetpack: packs every PNG of a folder into one sprite sheet.
//
//   sheetpack --name N --in FRAMES_DIR --out OUT_DIR [--rotate] [--max-size PIXELS]
//             [--matte RRGGBB]
//
// Each file's name (extension included) becomes its frame name, so a frame is drawn as
// the name the game asks for: "button0002.png", "explosion0003.png". Writes OUT_DIR/N.png
// and OUT_DIR/N.json. --matte lays the sheet on an opaque colour: for previews, where
// light drawn to be added to a dark scene must be seen on one.

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "SheetPacker.h"
#include "ToolCommandLine.h"
#include "ToolError.h"

namespace fs = std::filesystem;

namespace {

struct Arguments {
    std::string name, in, out, matte;
    SheetOptions options;
};

Arguments parseArguments(ToolCommandLine& args) {
    Arguments a;
    while (args.next()) {
        if (args.option() == "--name") a.name = args.value();
        else if (args.option() == "--in") a.in = args.value();
        else if (args.option() == "--out") a.out = args.value();
        else if (args.option() == "--rotate") a.options.allowRotation = true;
        else if (args.option() == "--max-size") a.options.maxSize = std::stoi(args.value());
        else if (args.option() == "--matte") a.matte = args.value();
        else args.unknown();
    }
    if (a.name.empty() || a.in.empty() || a.out.empty())
        throw ToolError("usage: sheetpack --name N --in FRAMES_DIR --out OUT_DIR [--rotate] [--max-size PIXELS]");
    return a;
}

std::vector<SheetFrame> loadFrames(const std::string& folder) {
    std::vector<fs::path> files;
    for (const auto& entry : fs::directory_iterator(folder))
        if (entry.is_regular_file() && entry.path().extension() == ".png") files.push_back(entry.path());
    std::sort(files.begin(), files.end());
    std::vector<SheetFrame> frames;
    for (const auto& f : files) frames.push_back(SheetFrame::fromFile(f.string(), f.filename().string()));
    return frames;
}

// The picture laid over an opaque colour (straight alpha "over").
Pixmap matted(const Pixmap& sheet, const std::string& hex) {
    unsigned long rgb = std::stoul(hex, nullptr, 16);
    const std::uint8_t back[3] = {static_cast<std::uint8_t>(rgb >> 16), static_cast<std::uint8_t>(rgb >> 8),
                                  static_cast<std::uint8_t>(rgb)};
    Pixmap out = sheet;
    for (int y = 0; y < out.height(); ++y)
        for (int x = 0; x < out.width(); ++x) {
            std::uint8_t* p = out.pixel(x, y);
            for (int c = 0; c < 3; ++c) p[c] = static_cast<std::uint8_t>((p[c] * p[3] + back[c] * (255 - p[3]) + 127) / 255);
            p[3] = 255;
        }
    return out;
}

int run(ToolCommandLine& args) {
    Arguments a = parseArguments(args);
    SheetPacker packer(loadFrames(a.in), a.options);
    packer.pack();
    fs::create_directories(a.out);
    const Pixmap& sheet = packer.sheet();
    (a.matte.empty() ? sheet : matted(sheet, a.matte)).savePng((fs::path(a.out) / (a.name + ".png")).string());
    std::ofstream table(fs::path(a.out) / (a.name + ".json"), std::ios::binary);
    table << packer.frameTable(a.name + ".png");
    if (!table) throw ToolError("cannot write " + a.name + ".json");
    return 0;
}

}  // namespace

int main(int argc, char** argv) { return ToolCommandLine::run("sheetpack", argc, argv, run); }
