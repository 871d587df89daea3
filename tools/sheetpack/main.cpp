// sheetpack: packs every PNG of a folder into one sprite sheet.
//
//   sheetpack --name N --in FRAMES_DIR --out OUT_DIR [--rotate] [--max-size PIXELS]
//
// Each file's name (extension included) becomes its frame name, so a frame is drawn as
// the name the game asks for: "button0002.png", "explosion0003.png". Writes OUT_DIR/N.png
// and OUT_DIR/N.json.

#include <algorithm>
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
    std::string name, in, out;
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

int run(ToolCommandLine& args) {
    Arguments a = parseArguments(args);
    SheetPacker packer(loadFrames(a.in), a.options);
    packer.pack();
    fs::create_directories(a.out);
    packer.sheet().savePng((fs::path(a.out) / (a.name + ".png")).string());
    std::ofstream table(fs::path(a.out) / (a.name + ".json"), std::ios::binary);
    table << packer.frameTable(a.name + ".png");
    if (!table) throw ToolError("cannot write " + a.name + ".json");
    return 0;
}

}  // namespace

int main(int argc, char** argv) { return ToolCommandLine::run("sheetpack", argc, argv, run); }
