// sheetpack: packs every PNG of a folder into one sprite sheet.
//
//   sheetpack --name N --in FRAMES_DIR --out OUT_DIR [--rotate] [--max-size PIXELS]
//             [--page-size PIXELS] [--matte RRGGBB]
//   sheetpack --singles --in FOLDERS_DIR --out OUT_DIR [--part K/N]
//
// Each file's name (extension included) becomes its frame name, so a frame is drawn as
// the name the game asks for: "button0002.png", "explosion0003.png". Writes OUT_DIR/N.png
// and OUT_DIR/N.json. --matte lays the sheet on an opaque colour: for previews, where
// light drawn to be added to a dark scene must be seen on one.
//
// --page-size cuts a large sheet into pages of at most PIXELS square (a frame larger than
// that has a page of its own), written as N.png, N-2.png, N-3.png...; the one table
// N.json names every page and gives each frame its "page". The game decodes only the
// pages holding frames it draws, so a scene that shows one button of the interface does
// not hold every panel of it. The frames of one animation share a page; big ones are placed
// first and a page is closed once the next animation does not fit it, so the small frames
// most screens share end up together, on the first page.
//
// --singles makes a sheet of each picture in the folders of FOLDERS_DIR (the pictures of
// the split recipes, drawn each alone): X.png is the only frame of the sheet X, and
// "S@X.png" the frame X.png of the sheet S. A frame drawn twice for one sheet is an error.
// --part K/N packs only the Kth sheet of every N in name order, for N runs side by side;
// one run packs a hundred small sheets in the time that starting a hundred would take.

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "PageGrouping.h"
#include "SheetPacker.h"
#include "ToolCommandLine.h"
#include "ToolError.h"
#include "WorkShare.h"

namespace fs = std::filesystem;

namespace {

struct Arguments {
    std::string name, in, out, matte;
    SheetOptions options;
    int pageSize = 0;  // 0: one page
    bool singles = false;
    WorkShare share;
};

Arguments parseArguments(ToolCommandLine& args) {
    Arguments a;
    while (args.next()) {
        if (args.option() == "--name") a.name = args.value();
        else if (args.option() == "--in") a.in = args.value();
        else if (args.option() == "--out") a.out = args.value();
        else if (args.option() == "--rotate") a.options.allowRotation = true;
        else if (args.option() == "--max-size") a.options.maxSize = std::stoi(args.value());
        else if (args.option() == "--page-size") a.pageSize = std::stoi(args.value());
        else if (args.option() == "--matte") a.matte = args.value();
        else if (args.option() == "--singles") a.singles = true;
        else if (args.option() == "--part") a.share = WorkShare::parse(args.value());
        else args.unknown();
    }
    if ((a.name.empty() && !a.singles) || a.in.empty() || a.out.empty())
        throw ToolError(
            "usage: sheetpack --name N --in FRAMES_DIR --out OUT_DIR [--rotate] [--max-size PIXELS] "
            "[--page-size PIXELS] [--matte RRGGBB], or sheetpack --singles --in FOLDERS_DIR --out OUT_DIR "
            "[--part K/N]");
    if (a.pageSize < 0 || (a.pageSize > 0 && !a.matte.empty()))
        throw ToolError("--page-size takes a positive size and no --matte");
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

std::string pageImage(const std::string& name, std::size_t page) {
    return page == 0 ? name + ".png" : name + "-" + std::to_string(page + 1) + ".png";
}

void writeTable(const Arguments& a, const std::string& text) {
    std::ofstream table(fs::path(a.out) / (a.name + ".json"), std::ios::binary);
    table << text;
    if (!table) throw ToolError("cannot write " + a.name + ".json");
}

// A sheet in several pages when its frames do not fit one page of pageSize.
bool writePages(const Arguments& a, const std::vector<SheetFrame>& frames) {
    auto groups = PageGrouping::groups(frames, a.options, a.pageSize);
    if (groups.size() < 2) return false;
    // The last group, of the small frames most screens share, is the first page.
    std::reverse(groups.begin(), groups.end());
    std::vector<std::pair<std::string, std::string>> entries;
    std::string pages, firstMeta;
    for (std::size_t k = 0; k < groups.size(); ++k) {
        // A group that fits a page is packed within one; a frame alone may be larger.
        SheetOptions options = a.options;
        if (groups[k].size() > 1) {
            options.maxSize = std::min(options.maxSize, a.pageSize);
            options.fullWidth = true;
        }
        SheetPacker packer(std::move(groups[k]), options);
        packer.pack();
        packer.sheet().savePng((fs::path(a.out) / pageImage(a.name, k)).string());
        for (auto& entry : packer.frameEntries(static_cast<int>(k))) entries.push_back(std::move(entry));
        pages += (k == 0 ? "\"" : ", \"") + pageImage(a.name, k) + "\"";
        if (k == 0) firstMeta = packer.meta(pageImage(a.name, k));
    }
    writeTable(a, SheetPacker::table(std::move(entries), firstMeta + ", \"pages\": [" + pages + "]"));
    return true;
}

void writeSheet(const Arguments& a, std::vector<SheetFrame> frames) {
    if (a.pageSize > 0 && writePages(a, frames)) return;
    SheetPacker packer(std::move(frames), a.options);
    packer.pack();
    const Pixmap& sheet = packer.sheet();
    (a.matte.empty() ? sheet : matted(sheet, a.matte)).savePng((fs::path(a.out) / (a.name + ".png")).string());
    writeTable(a, packer.frameTable(a.name + ".png"));
}

// The sheet of every picture in the folders of `in`, and the frame name it has there, in
// name order (the sheet's frames in the order a folder of them would be read).
std::map<std::string, std::map<std::string, fs::path>> singleSheets(const std::string& in) {
    std::map<std::string, std::map<std::string, fs::path>> sheets;
    for (const auto& folder : fs::directory_iterator(in)) {
        if (!folder.is_directory()) continue;
        for (const auto& entry : fs::directory_iterator(folder.path())) {
            if (!entry.is_regular_file() || entry.path().extension() != ".png") continue;
            const std::string file = entry.path().filename().string();
            const auto at = file.find('@');
            const std::string sheet = at == std::string::npos ? entry.path().stem().string() : file.substr(0, at);
            const std::string frame = at == std::string::npos ? file : file.substr(at + 1);
            if (sheet.empty()) throw ToolError(entry.path().string() + " names no sheet before its '@'");
            const auto [made, fresh] = sheets[sheet].emplace(frame, entry.path());
            if (!fresh)
                throw ToolError("the frame " + frame + " of the sheet " + sheet + " is drawn twice: " +
                                made->second.string() + " and " + entry.path().string());
        }
    }
    return sheets;
}

void writeSingles(const Arguments& a) {
    std::size_t index = 0;
    for (const auto& [sheet, files] : singleSheets(a.in)) {
        if (!a.share.takes(index++)) continue;
        std::vector<SheetFrame> frames;
        for (const auto& [frame, path] : files) frames.push_back(SheetFrame::fromFile(path.string(), frame));
        Arguments one = a;
        one.name = sheet;
        writeSheet(one, std::move(frames));
    }
}

int run(ToolCommandLine& args) {
    Arguments a = parseArguments(args);
    if (a.singles) {
        fs::create_directories(a.out);
        writeSingles(a);
        return 0;
    }
    std::vector<SheetFrame> frames = loadFrames(a.in);
    fs::create_directories(a.out);
    writeSheet(a, std::move(frames));
    return 0;
}

}  // namespace

int main(int argc, char** argv) { return ToolCommandLine::run("sheetpack", argc, argv, run); }
