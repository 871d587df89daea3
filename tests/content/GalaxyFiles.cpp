/*
 * Turns the two data files into indexed records and sorts the maps' pictures into typed lists. The
 * constructor parses both texts once; galaxy records are shaped by mapOf, while trade records stay
 * packed and are unpacked on each query. Positions in these vectors carry meaning, because they
 * are the system and dock numbers. bind uses none of the loaded data and works on the locations it
 * is handed.
 */
#include "GalaxyFiles.h"

#include <cmath>
#include <numbers>

#include "platform/ByteArray.h"
#include "qor/tools/ConfigFile.h"
#include "scenes/DockedScene.h"

namespace {

std::vector<std::map<std::string, std::string>> recordsOf(const std::string& text) {
    auto file = qor::tools::ConfigFile::create(platform::ByteArray::fromString(text));
    std::vector<std::map<std::string, std::string>> out;
    for (const auto& record : file->getHash()) {
        std::map<std::string, std::string> keys;
        for (const auto& [key, value] : *record) keys[key] = value.toString();
        out.push_back(std::move(keys));
    }
    return out;
}

std::string trim(const std::string& s) {
    std::size_t a = s.find_first_not_of(" \t"), b = s.find_last_not_of(" \t");
    return a == std::string::npos ? "" : s.substr(a, b - a + 1);
}

GalaxyMap mapOf(const std::map<std::string, std::string>& record) {
    GalaxyMap map;
    map.record = record;
    auto extra = record.find("extradata");
    if (extra != record.end()) map.extra = GalaxyFiles::unpack(extra->second);
    // Image numbers must run on from 1 without a gap, as the loop stops at the first one missing.
    for (int n = 1; record.count("image" + std::to_string(n)); ++n) {
        GalaxyObject o;
        o.picture = record.at("image" + std::to_string(n));
        o.picture = o.picture.substr(o.picture.rfind('\\') + 1);
        // For "120,-45" atof stops at the comma and gives 120, and y is read after it. Without a
        // comma y becomes NAN, which fails bind's distance test, so the object takes part in no
        // pair.
        const std::string pos = record.count("pos" + std::to_string(n)) ? record.at("pos" + std::to_string(n)) : "";
        o.x = std::atof(pos.c_str());
        o.y = pos.find(',') == std::string::npos ? NAN : std::atof(pos.c_str() + pos.find(',') + 1);
        const std::string& p = o.picture;
        // The order in which locations arrive sets the dock numbers; lanes and others take none.
        // Moving a picture from one list to another would renumber the docks placed after it.
        if (p == "tradelane.png" || p == "tradelaneinvisible.png") map.lanes.push_back(o);
        else if (p.rfind("jumpgate", 0) == 0 || p.rfind("planet", 0) == 0 || p.rfind("solar", 0) == 0) map.locations.push_back(o);
        else map.others.push_back(o);
    }
    return map;
}

}  // namespace

GalaxyFiles::GalaxyFiles(const ContentFolder& folder) {
    // A file that cannot be read counts as empty text, and construction goes on.
    galaxyText_ = folder.read("galaxy.dat").value_or("");
    tradeText_ = folder.read("trade.dat").value_or("");
    for (const auto& record : recordsOf(galaxyText_)) maps_.push_back(mapOf(record));
    trade_ = recordsOf(tradeText_);
}

std::optional<std::map<std::string, std::string>> GalaxyFiles::dock(int number) const {
    if (number < 0 || number >= static_cast<int>(trade_.size())) return std::nullopt;
    auto extra = trade_[static_cast<std::size_t>(number)].find("extradata");
    if (extra == trade_[static_cast<std::size_t>(number)].end()) return std::map<std::string, std::string>{};
    return unpack(extra->second);
}

std::map<std::string, std::string> GalaxyFiles::dockRecord(int number) const {
    if (number < 0 || number >= static_cast<int>(trade_.size())) return {};
    return trade_[static_cast<std::size_t>(number)];
}

std::set<std::string> GalaxyFiles::services(int number) const {
    std::set<std::string> types;
    const auto record = dockRecord(number);
    // Unlike mapOf, this tolerates gaps in the numbering, up to image100.
    for (int n = 1; n <= 100; ++n) {
        const auto it = record.find("image" + std::to_string(n));
        if (it != record.end() && it->second.find("icon") != std::string::npos)
            types.insert(scenes::DockedScene::locationType(it->second).first);
    }
    return types;
}

std::map<std::string, std::string> GalaxyFiles::unpack(const std::string& extradata) {
    static const std::string separator = "\\newline\\";
    std::map<std::string, std::string> out;
    std::size_t at = 0;
    for (;;) {
        std::size_t end = extradata.find(separator, at);
        std::string piece = extradata.substr(at, end == std::string::npos ? std::string::npos : end - at);
        std::size_t eq = piece.find('=');
        // Splits at the first "=", so a value may hold more of them. A piece without one is
        // dropped, and a repeated key keeps its last value.
        if (eq != std::string::npos) out[trim(piece.substr(0, eq))] = trim(piece.substr(eq + 1));
        if (end == std::string::npos) return out;
        at = end + separator.size();
    }
}

std::optional<std::pair<int, int>> GalaxyFiles::bind(const std::vector<GalaxyObject>& locations, double x, double y) {
    auto angle = [&](const GalaxyObject& o) { return std::atan2(o.y - y, o.x - x) * 180 / std::numbers::pi; };
    std::vector<int> close;
    for (int i = 0; i < static_cast<int>(locations.size()); ++i)
        if (std::hypot(locations[static_cast<std::size_t>(i)].x - x, locations[static_cast<std::size_t>(i)].y - y) < 400) close.push_back(i);
    std::optional<std::pair<int, int>> best;
    double bestLength = 0;
    for (int a : close)
        for (int b : close) {
            const GalaxyObject &oa = locations[static_cast<std::size_t>(a)], &ob = locations[static_cast<std::size_t>(b)];
            double d = std::fmod(std::fabs(angle(oa) - angle(ob)), 360.0);
            // Bearings of 175 and -175 differ by 350, which folds to 10: both planets lie on one
            // side, so the pair is refused. Planets to the left and right of the lane, at 180 and
            // 0, pass.
            if (a == b || (d > 180 ? 360 - d : d) <= 160) continue;
            double length = std::hypot(oa.x - ob.x, oa.y - ob.y);
            // The shortest pair wins, and on equal length the earlier one stays. Both orders of a
            // pair are tried, so min and max fix the smaller index first, which callers rely on
            // when comparing pairs.
            if (!best || bestLength > length) {
                best = std::make_pair(std::min(a, b), std::max(a, b));
                bestLength = length;
            }
        }
    return best;
}
