/*
 * Reads an inventory line by line and hands each well-formed pair to problemOf, whose empty answer
 * means that the name resolves. Frames are looked up through the shared Resources, so the sheets
 * must be loaded before the first line is checked. Blank and comment lines are skipped but still
 * counted, which keeps the reported numbers true to the text.
 */
#include "InventoryCheck.h"

#include <sstream>

#include "core/Trace.h"
#include "qor/audio/GameSound.h"
#include "qor/resource/Resources.h"

using qor::resource::Resources;

std::vector<std::string> InventoryCheck::problems(const ContentFolder& folder, const std::vector<std::string>& sheets,
                                                  const std::string& inventory) {
    core::TraceCapture quiet;  // the engine traces each missing sheet and page it meets
    folder.loadSheets(sheets);
    std::vector<std::string> problems;
    std::istringstream lines(inventory);
    std::string line;
    for (int number = 1; std::getline(lines, line); ++number) {
        if (auto hash = line.find('#'); hash != std::string::npos) line.erase(hash);
        std::istringstream tokens(line);
        std::string name, kind, extra;
        if (!(tokens >> name)) continue;
        // Exactly two words are wanted: "a.png" and "a.png image extra" both stop here without a
        // lookup.
        std::string problem = !(tokens >> kind) || (tokens >> extra) ? "expected NAME KIND" : problemOf(folder, name, kind);
        if (!problem.empty()) problems.push_back("line " + std::to_string(number) + " (" + name + "): " + problem);
    }
    return problems;
}

std::string InventoryCheck::problemOf(const ContentFolder& folder, const std::string& name, const std::string& kind) {
    if (kind == "image") return Resources::getImage(name) ? "" : "no frame of that name in the game's sheets";
    if (kind == "frames") return Resources::getImageArray(name) ? "" : "no numbered frames of it in the game's sheets";
    if (kind == "sound") {
        const std::string file = qor::audio::GameSound::modifyPath(name, "");
        auto bytes = folder.read(file);
        if (!bytes) return "missing " + file;
        // Checks signatures without decoding: an Ogg page opens with "OggS", and Vorbis's first
        // header is byte 1 followed by "vorbis". Content under four bytes simply compares unequal.
        if (bytes->compare(0, 4, "OggS") != 0 || bytes->find("\x01vorbis") == std::string::npos)
            return file + " is not Ogg Vorbis";
        return "";
    }
    if (kind == "font") return folder.font(name) ? "" : "no glyph table " + name + ".fnt with its page " + name + ".png";
    if (kind == "file") return folder.read(name) ? "" : "missing";
    return "unknown kind '" + kind + "'";
}
