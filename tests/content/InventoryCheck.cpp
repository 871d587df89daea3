#include "InventoryCheck.h"

#include <cstdio>
#include <set>
#include <sstream>

std::string InventoryCheck::animationFrame(const std::string& name, int index) {
    char number[16];
    std::snprintf(number, sizeof number, "%04d", index);
    auto dot = name.find('.');
    return dot == std::string::npos ? name + number : name.substr(0, dot) + number + name.substr(dot);
}

std::vector<std::string> InventoryCheck::problems(const ContentFolder& folder, const std::string& inventory) {
    std::vector<std::string> problems;
    std::set<std::string> frames;
    for (const SheetTable& sheet : folder.sheets())
        for (const auto& [name, entry] : sheet.frames) frames.insert(name);

    std::istringstream lines(inventory);
    std::string line;
    for (int number = 1; std::getline(lines, line); ++number) {
        if (auto hash = line.find('#'); hash != std::string::npos) line.erase(hash);
        std::istringstream tokens(line);
        std::string name, kind, extra;
        if (!(tokens >> name)) continue;
        std::string where = "line " + std::to_string(number) + " (" + name + "): ";
        if (!(tokens >> kind) || (tokens >> extra)) {
            problems.push_back(where + "expected NAME KIND");
        } else if (kind == "image") {
            if (!frames.count(name)) problems.push_back(where + "no sheet table has this frame");
        } else if (kind == "frames") {
            if (!frames.count(animationFrame(name, 0)) && !frames.count(animationFrame(name, 1)))
                problems.push_back(where + "no sheet table has frame " + animationFrame(name, 1));
        } else if (kind == "sound") {
            std::string file = name;
            for (auto at = file.find(".mp3"); at != std::string::npos; at = file.find(".mp3", at + 4))
                file.replace(at, 4, ".ogg");
            auto bytes = folder.read(file);
            if (!bytes) problems.push_back(where + "missing " + file);
            else if (bytes->compare(0, 4, "OggS") != 0 || bytes->find("\x01vorbis") == std::string::npos)
                problems.push_back(where + file + " is not Ogg Vorbis");
        } else if (kind == "font") {
            auto table = folder.glyphTable(name);
            if (!table) problems.push_back(where + "missing " + name + ".fnt");
            else if (table->pageFile.empty() || !folder.pngSize(table->pageFile))
                problems.push_back(where + "the page '" + table->pageFile + "' is not a PNG in the folder");
        } else if (kind == "file") {
            if (!folder.read(name)) problems.push_back(where + "missing");
        } else {
            problems.push_back(where + "unknown kind '" + kind + "'");
        }
    }
    return problems;
}
