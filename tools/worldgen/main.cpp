// worldgen: writes "galaxy.dat" and "trade.dat" from the galaxy plan, after checking it.
//
//   worldgen --plan DIR --out DIR [--report FILE] [--preview FILE.png]
//
// The plan is every "*.txt" of DIR (see PlanReader). Nothing is written when a rule is
// broken: each broken rule is listed and the tool fails. --report writes a short account
// of the made galaxy (places, lanes, the Navigation level each system needs); --preview
// draws the systems' maps (MapPreview).

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>

#include "DataWriter.h"
#include "LaneBuilder.h"
#include "MapPreview.h"
#include "MarketPlanner.h"
#include "NavigationRules.h"
#include "PlanChecks.h"
#include "PlanReach.h"
#include "PlanReader.h"
#include "ToolCommandLine.h"
#include "ToolError.h"

namespace fs = std::filesystem;

namespace {

void writeFile(const fs::path& path, const std::string& text) {
    std::ofstream out(path, std::ios::binary);
    out << text;
    if (!out) throw ToolError("cannot write " + path.string());
}

std::string report(const GalaxyPlan& plan) {
    PlanReach reach(plan);
    std::string out;
    for (const SpaceMap& map : plan.systems) {
        if (map.places.empty()) continue;
        std::map<std::string, int> kinds;
        int highest = 0, markets = 0;
        for (const Place& p : map.places) {
            ++kinds[p.kind];
            markets += p.hasMarket();
            highest = std::max(highest, reach.levelFor(p.number()));
        }
        out += "system " + std::to_string(map.number) + " " + map.name + ": " + std::to_string(map.places.size()) + " places (";
        for (const auto& [kind, n] : kinds) out += kind + " " + std::to_string(n) + ", ";
        out += std::to_string(markets) + " markets), " + std::to_string(map.lanes.size()) + " lanes, all reached at Navigation " +
               std::to_string(highest) + "\n";
        // The places placed by hand, with the level each asks and the level that reaches it.
        for (const Place& p : map.places)
            if (!p.fromField)
                out += "  dock " + std::to_string(p.number()) + " " + p.name + " (" + p.kind + "): Navigation " +
                       std::to_string(NavigationRules::required(plan, p)) + ", reached at " +
                       std::to_string(reach.levelFor(p.number())) + "\n";
    }
    return out;
}

int run(ToolCommandLine& args) {
    std::string planFolder, out, reportFile, preview;
    while (args.next()) {
        if (args.option() == "--plan") planFolder = args.value();
        else if (args.option() == "--out") out = args.value();
        else if (args.option() == "--report") reportFile = args.value();
        else if (args.option() == "--preview") preview = args.value();
        else args.unknown();
    }
    if (planFolder.empty() || out.empty()) throw ToolError("usage: worldgen --plan DIR --out DIR [--report FILE] [--preview FILE.png]");
    GalaxyPlan plan = PlanReader::read(planFolder);
    LaneBuilder::buildOverview(plan.overview);
    for (SpaceMap& map : plan.systems) LaneBuilder::build(map);
    MarketPlanner::plan(plan);
    if (!preview.empty()) MapPreview::write(plan, preview);  // before the checks: it helps to mend the plan
    std::vector<std::string> problems = PlanChecks::run(plan);
    if (!problems.empty()) {
        std::string all = "the galaxy plan breaks " + std::to_string(problems.size()) + " rule(s):";
        for (const std::string& p : problems) all += "\n  " + p;
        throw ToolError(all);
    }
    fs::create_directories(out);
    writeFile(fs::path(out) / "galaxy.dat", DataWriter::galaxy(plan));
    writeFile(fs::path(out) / "trade.dat", DataWriter::trade(plan));
    if (!reportFile.empty()) writeFile(reportFile, report(plan));
    return 0;
}

}  // namespace

int main(int argc, char** argv) { return ToolCommandLine::run("worldgen", argc, argv, run); }
