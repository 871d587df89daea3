/*
 * Turns the sections of a galaxy plan into a GalaxyPlan, in passes whose order matters. run()
 * first reads what others look up (goods, economies, factions, adverts), then the system maps,
 * then the overview and the places, which need their map's scale and their economy. Fields are
 * merely collected on the way; fillFields() numbers their places once the hand-placed indices are
 * known. Blank texts are completed after that, because adverts and quotes are picked by place
 * number. The last step asks each section for keys that nobody read, so a reader has to ask for a
 * key before then.
 */
#include "PlanReader.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

#include "FieldFiller.h"
#include "ToolError.h"

namespace fs = std::filesystem;

namespace {

// "S:REST" of a section head such as "place 1:3" or "field 2:ashen".
std::pair<int, std::string> systemAndRest(const PlanSection& s, std::size_t skip) {
    // skip is the length of the keyword with its space, 6 for both "place " and "field ".
    std::string rest = PlanSection::trim(s.head().substr(skip));
    auto colon = rest.find(':');
    if (colon == std::string::npos) s.fail("the head is 'KIND S:...'");
    // atoi stops at the colon, so "2:ashen" gives 2; a head with no digits gives 0 and fails the
    // range check.
    int system = std::atoi(rest.c_str());
    if (system < 1 || system > 8) s.fail("the solar system is 1 to 8");
    return {system, rest.substr(colon + 1)};
}

std::pair<double, double> point(const PlanSection& s, const std::string& text) {
    std::vector<std::string> xy = PlanSection::split(text, ',');
    if (xy.size() != 2) s.fail("'" + text + "' is not a position x,y");
    return {std::atof(xy[0].c_str()), std::atof(xy[1].c_str())};
}

// rfind from position 0 can match at the start alone, so the text is not searched further.
bool startsWith(const std::string& text, const char* prefix) { return text.rfind(prefix, 0) == 0; }

// Worked from the population indicator. A station at 30 gives 30 * 20 = "About 600 thousand";
// elsewhere 50 gives 50 * 50 / 25 = "About 100 million". Below 5 the integer division would give
// 0, hence the separate phrase.
std::string populationText(const Place& p) {
    int v = p.indicators[2];
    if (p.kind == "station") return "About " + std::to_string(std::max(1, v * 20)) + " thousand";
    if (v < 5) return "A few thousand";
    return "About " + std::to_string(std::max(1, v * v / 25)) + " million";
}

}  // namespace

GalaxyPlan PlanReader::read(const std::string& folder) {
    std::vector<fs::path> files;
    for (const auto& entry : fs::directory_iterator(folder))
        if (entry.path().extension() == ".txt") files.push_back(entry.path());
    // The directory iterator promises no order; sorting makes the section order, and with it the
    // numbering of fields, the same on each run.
    std::sort(files.begin(), files.end());
    if (files.empty()) throw ToolError("no plan files (*.txt) in " + folder);
    std::vector<PlanSection> sections;
    for (const fs::path& f : files) {
        std::ifstream in(f, std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        for (PlanSection& s : PlanSection::parse(text.str(), f.string())) sections.push_back(std::move(s));
    }
    return fromSections(sections);
}

// The reader holds a reference to sections, and fields_ points into them, so the vector must
// outlive the run; the plan itself is returned by value.
GalaxyPlan PlanReader::fromSections(const std::vector<PlanSection>& sections) { return PlanReader(sections).run(); }

GalaxyPlan PlanReader::run() {
    // Systems are numbered up front, so one without a [system N] section still has its number.
    for (int i = 0; i < 8; ++i) plan_.systems[static_cast<std::size_t>(i)].number = i + 1;
    for (const PlanSection& s : sections_) {
        const std::string& h = s.head();
        if (h == "goods") readGoods(s);
        else if (startsWith(h, "economy ")) readEconomy(s);
        else if (startsWith(h, "faction ")) readFaction(s);
        else if (h == "adverts") readAdverts(s);
        else if (startsWith(h, "phenomena ")) phenomenaOf(s);  // a preset holds all 33 settings, used or not
    }
    for (const PlanSection& s : sections_)  // the maps first: places take their map's scale
        if (startsWith(s.head(), "system ")) readMap(plan_.system(std::atoi(s.head().c_str() + 7)), s, std::atoi(s.head().c_str() + 7));
    // Fields wait in fields_ because a place listed later may still claim an index they would
    // otherwise take.
    for (const PlanSection& s : sections_) {
        const std::string& h = s.head();
        if (h == "overview") readOverview(s);
        else if (startsWith(h, "system ")) continue;
        else if (startsWith(h, "place ")) readPlace(s);
        else if (startsWith(h, "field ")) fields_.push_back(&s);
        else if (h != "goods" && h != "adverts" && !startsWith(h, "economy ") && !startsWith(h, "faction ") &&
                 !startsWith(h, "phenomena "))
            s.fail("unknown section");
    }
    // Must come before the sort and the texts: it adds places and gives them the indices that both
    // depend on.
    fillFields();
    for (SpaceMap& map : plan_.systems) {
        std::sort(map.places.begin(), map.places.end(), [](const Place& a, const Place& b) { return a.index < b.index; });
        for (Place& p : map.places) completeTexts(p);
    }
    // Has to stay last, since a key counts as unknown until some reader has asked for it.
    for (const PlanSection& s : sections_) s.finish();
    return plan_;
}

void PlanReader::readGoods(const PlanSection& s) {
    plan_.goods = s.list("list");
    plan_.contraband = s.list("contraband");
    plan_.starters = s.list("starters");
}

// The economy is stored under its name, where readPlace looks it up; a second section of the same
// name replaces the first.
void PlanReader::readEconomy(const PlanSection& s) {
    Economy e;
    e.name = PlanSection::trim(s.head().substr(8));
    e.makes = s.list("makes");
    e.needs = s.list("needs");
    plan_.economies[e.name] = e;
}

// Keyed by faction number for completeTexts. The state is required, while quotes may be absent and
// then leave a place's quote blank.
void PlanReader::readFaction(const PlanSection& s) {
    Faction& f = factions_[std::atoi(s.head().c_str() + 8)];
    f.state = s.text("state");
    f.quotes = s.all("quote");
}

// Collects 3 general settings and 5 kinds times 6 fields, 33 in total. Each is read without a
// fallback, so a preset lacking one fails. The values stay text and are not checked as numbers
// here.
std::map<std::string, std::string> PlanReader::phenomenaOf(const PlanSection& preset) {
    std::map<std::string, std::string> out;
    for (const char* key : {"phenomena_rate", "phenomena_chance", "phenomena_limit"}) out[key] = preset.text(key);
    for (const char* kind : {"blackhole", "mineralStorm", "ionStorm", "comet", "laneAsteroid"})
        for (const char* field : {"weight", "max_age", "move_speed", "speed_penalty", "damage", "damage_rate"}) {
            std::string key = std::string(kind) + "." + field;
            out[key] = preset.text(key);
        }
    return out;
}

void PlanReader::readAdverts(const PlanSection& s) {
    for (const char* kind : {"needs", "makes", "quiet"}) adverts_[kind] = s.all(kind);
}

// One advert from the plan's templates: what the market needs, else what it makes, else
// a quiet line; {place} is the place's name, {good} and {good2} goods of its market.
std::string PlanReader::advertFor(const Place& p) const {
    // A market with an even number advertises its needs if it has some; otherwise its goods made
    // come first, and needs are the last resort. So dock 1004 asks for goods and dock 1003 offers
    // them, when both have both lists.
    const char* kind = !p.hasMarket() ? "quiet" : p.number() % 2 == 0 && !p.needs.empty() ? "needs" : !p.makes.empty() ? "makes" : "needs";
    auto it = adverts_.find(kind);
    if (it == adverts_.end() || it->second.empty()) return "";
    // The number picks the line, so a place keeps its advert between runs: with 3 templates, dock
    // 1004 takes 1004 % 3 = 2, the third one.
    std::string text = it->second[static_cast<std::size_t>(p.number()) % it->second.size()];
    const std::vector<std::string>& goods = std::string(kind) == "makes" ? p.makes : p.needs;
    // Searches from the start after each replacement, so a value must not contain its own key or
    // the loop would not end.
    auto replace = [&](const std::string& key, const std::string& value) {
        for (std::size_t at; (at = text.find(key)) != std::string::npos;) text.replace(at, key.size(), value);
    };
    replace("{place}", p.name);
    // With a single good, {good2} repeats it instead of leaving a gap in the sentence.
    replace("{good2}", goods.size() > 1 ? goods[1] : goods.empty() ? "" : goods[0]);
    replace("{good}", goods.empty() ? "" : goods[0]);
    return text;
}

// Returns a reference into sections_, the first match winning. A missing preset is reported at the
// section that asked for it; fail() does not return, so no value is needed after it.
const PlanSection& PlanReader::phenomenaNamed(const PlanSection& owner, const std::string& name) const {
    for (const PlanSection& s : sections_)
        if (s.head() == "phenomena " + name) return s;
    owner.fail("no section [phenomena " + name + "]");
}

void PlanReader::readMap(SpaceMap& map, const PlanSection& s, int number) {
    if (number < 1 || number > 8) s.fail("the solar system is 1 to 8");
    map.where = s.where();
    map.name = s.text("name");
    map.background = s.text("background");
    // Without the key the optional stays unset, which is distinct from an empty tint.
    if (s.has("tint")) {
        std::vector<int> tint;
        for (double v : s.numbers("tint")) tint.push_back(static_cast<int>(v));
        map.tint = tint;
    }
    map.flipX = s.text("flipx", "no") == "yes";
    map.flipY = s.text("flipy", "no") == "yes";
    map.ads = s.all("ad");
    map.count = s.integer("count", 0);
    // Set before the battle marks below, which are multiplied by it, and before readPlace uses it
    // for the places.
    map.scale = s.number("scale", 1);
    for (double v : s.numbers("factions")) map.factionLevels.push_back(static_cast<int>(v));
    map.phenomena = phenomenaOf(phenomenaNamed(s, s.text("phenomena")));
    for (const std::string& mark : s.all("battle")) {
        auto colon = mark.find(':');
        if (colon == std::string::npos) s.fail("a battle mark is 'N:x,y'");
        auto [x, y] = point(s, mark.substr(colon + 1));
        // With scale 0.5 a mark "3:100,250" lands at 50,125; rounding keeps the scaled positions
        // whole.
        map.battles.push_back({std::atoi(mark.c_str()), std::round(x * map.scale), std::round(y * map.scale)});
    }
    for (const std::string& pair : s.list("lanes")) {
        auto dash = pair.find('-');
        if (dash == std::string::npos) s.fail("a lane is 'A-B' (dock numbers)");
        // The first atoi stops at the dash and the second starts after it, so "3-7" gives the pair
        // 3 and 7.
        map.extraLanes.emplace_back(std::atoi(pair.c_str()), std::atoi(pair.c_str() + dash + 1));
    }
    for (const std::string& pair : s.list("cut")) {
        auto dash = pair.find('-');
        if (dash == std::string::npos) s.fail("a cut lane is 'A-B' (dock numbers)");
        map.cutLanes.emplace_back(std::atoi(pair.c_str()), std::atoi(pair.c_str() + dash + 1));
    }
}

// Unlike a system's places, the icons keep their plan positions unscaled.
void PlanReader::readOverview(const PlanSection& s) {
    SpaceMap& o = plan_.overview;
    o.where = s.where();
    o.name = s.text("name");
    o.background = s.text("background");
    o.ads = s.all("ad");
    o.phenomena = phenomenaOf(phenomenaNamed(s, s.text("phenomena")));
    for (const std::string& icon : s.all("solar")) {
        auto colon = icon.find(':');
        if (colon == std::string::npos) s.fail("a system icon is 'N:x,y'");
        Place p;
        p.index = std::atoi(icon.c_str());
        auto [x, y] = point(s, icon.substr(colon + 1));
        p.x = x;
        p.y = y;
        char name[32];
        // The index is padded to four digits, so system 3 gets "solar0003.png".
        std::snprintf(name, sizeof name, "solar%04d.png", p.index);
        p.picture = name;
        p.kind = "system";
        p.where = s.where();
        o.places.push_back(p);
    }
    // Sorted here because run() sorts the places of plan_.systems, and the overview is not one of
    // them.
    std::sort(o.places.begin(), o.places.end(), [](const Place& a, const Place& b) { return a.index < b.index; });
    for (const std::string& pair : s.list("lanes")) {
        auto dash = pair.find('-');
        if (dash == std::string::npos) s.fail("a lane is 'A-B' (system numbers)");
        o.extraLanes.emplace_back(std::atoi(pair.c_str()), std::atoi(pair.c_str() + dash + 1));
    }
}

void PlanReader::readPlace(const PlanSection& s) {
    auto [system, rest] = systemAndRest(s, 6);
    Place p;
    p.system = system;
    p.index = std::atoi(rest.c_str());
    p.where = s.where();
    p.kind = s.text("kind");
    static const std::set<std::string> kinds = {"planet", "station", "gate", "deadspace", "deadworld", "beacon"};
    if (!kinds.count(p.kind)) s.fail("kind is planet, station, gate, deadspace, deadworld or beacon");
    // Planets and stations have no default picture, so for them the key is required.
    std::string fallback = p.kind == "gate" ? "jumpgate0000.png"
                           : p.kind == "deadworld" ? "planet0010.png"
                           : p.kind == "deadspace" ? "planet0042.png"
                           : p.kind == "beacon" ? "planet0046.png" : "";
    p.picture = fallback.empty() ? s.text("picture") : s.text("picture", fallback);
    auto [x, y] = point(s, s.text("pos"));
    // The map's scale moves the position; the place's own scale, read below, is a separate value.
    const double mapScale = plan_.system(system).scale;
    p.x = std::round(x * mapScale);
    p.y = std::round(y * mapScale);
    p.scale = s.number("scale", 1);
    p.flipX = s.text("flip", "no") == "yes";
    readPlaceTexts(p, s);
    p.faction = s.integer("faction", -1);
    p.navpoints = s.integer("navpoints", 0);
    const char* indicators[] = {"wealth", "lawfulness", "population", "stability", "defence"};
    // The names follow the order of p.indicators: population is entry 2, which populationText
    // reads.
    for (std::size_t i = 0; i < 5; ++i) p.indicators[i] = s.integer(indicators[i], p.deadSpace() ? 10 : 50);
    p.economy = s.text("economy", "");
    if (!p.economy.empty()) {  // a place's own "makes" and "needs" replace its economy's
        auto e = plan_.economies.find(p.economy);
        if (e == plan_.economies.end()) s.fail("no section [economy " + p.economy + "]");
        // An empty "makes=" still counts as given and yields an empty list, so a place can drop
        // its economy's goods. Without an economy neither key is read, and finish() then rejects
        // them.
        p.makes = s.has("makes") ? s.list("makes") : e->second.makes;
        p.needs = s.has("needs") ? s.list("needs") : e->second.needs;
    }
    for (const std::string& service : s.list("services")) p.services.insert(service);
    p.primary = s.text("primary", "no") == "yes";
    p.fringe = s.text("fringe", "no") == "yes";
    p.target = s.integer("target", -1);
    p.podX = s.number("podx", 400);
    p.podY = s.number("pody", 400);
    plan_.system(system).places.push_back(p);
}

void PlanReader::readPlaceTexts(Place& p, const PlanSection& s) {
    p.name = s.text("name");
    p.fullName = s.text("fullname", "");
    p.subtitle = s.text("subtitle", "");
    p.description = s.text("description");
    p.ads = s.all("ad");
    // State, people, capital and quote, in the order completeTexts relies on; blanks are filled
    // there.
    p.info = {s.text("state", ""), s.text("people", ""), s.text("capital", ""), s.text("quote", "")};
}

// Works in three steps: draw the places of each field, record the indices already in use, then
// number the fields.
void PlanReader::fillFields() {
    std::map<const PlanSection*, std::vector<std::size_t>> made;
    for (const PlanSection* f : fields_) {
        auto [system, rest] = systemAndRest(*f, 6);
        made[f] = FieldFiller::fill(plan_.system(system), *f);
    }
    std::map<int, std::set<int>> taken;  // per system, the indices given so far
    for (const SpaceMap& map : plan_.systems)
        for (const Place& p : map.places)
            if (p.index >= 0 && !taken[map.number].insert(p.index).second)
                throw ToolError(p.where + ": dock " + std::to_string(p.number()) + " is placed twice");
    // Claims the indices before numbering, so a clash with a hand-placed dock or an earlier field
    // stops the run.
    auto give = [&](const PlanSection* f, std::vector<int> indices) {
        int system = systemAndRest(*f, 6).first;
        for (int i : indices)
            if (!taken[system].insert(i).second) f->fail("index " + std::to_string(i) + " is taken");
        FieldFiller::number(plan_.system(system), made[f], indices, *f);
    };
    // Fields with explicit numbers go first; otherwise an automatic field could take an index that
    // a later one names.
    for (const PlanSection* f : fields_)
        if (!FieldFiller::explicitNumbers(*f).empty()) give(f, FieldFiller::explicitNumbers(*f));
    for (const PlanSection* f : fields_) {
        if (!FieldFiller::explicitNumbers(*f).empty()) continue;
        int system = systemAndRest(*f, 6).first;
        std::vector<int> indices;
        // Takes the lowest free indices: with 0, 1 and 3 taken, a field of 3 places gets 2, 4 and
        // 5.
        for (int i = 0; static_cast<int>(indices.size()) < FieldFiller::count(*f); ++i)
            if (!taken[system].count(i)) indices.push_back(i);
        give(f, indices);
    }
}

// Fills blanks and leaves the plan's own texts alone. Places that are not living get "None" for
// people and keep a blank capital and quote.
void PlanReader::completeTexts(Place& p) {
    if (p.living() && p.ads.empty())
        if (std::string ad = advertFor(p); !ad.empty()) p.ads.push_back(ad);
    auto faction = factions_.find(p.faction);
    // Covers both the default faction -1 and a number that has no [faction N] section.
    if (p.info[0].empty()) p.info[0] = faction != factions_.end() ? faction->second.state : "Unclaimed";
    if (p.info[1].empty()) p.info[1] = p.living() ? populationText(p) : "None";
    if (p.info[2].empty() && p.living()) p.info[2] = p.fullName.empty() ? p.name : p.fullName;
    if (p.info[3].empty() && p.living() && faction != factions_.end() && !faction->second.quotes.empty())
        p.info[3] = faction->second.quotes[static_cast<std::size_t>(p.number()) % faction->second.quotes.size()];
}
