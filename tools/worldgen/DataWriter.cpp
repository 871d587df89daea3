/*
 * Turns a finished galaxy plan into the text of two record files, built whole in memory and
 * returned as strings. Both public functions walk the plan and append one record at a time, using
 * one helper for a map and another for a dock. Plain fields become lines of their own, while the
 * rest is gathered in a Packed object and written as a single extradata line. Places must already
 * have their numbers and lanes their place indices, since both are read here as they stand.
 */
#include "DataWriter.h"

#include <cmath>
#include <cstdio>
#include <vector>

#include "DockBackdrop.h"
#include "NavigationRules.h"

namespace {

// The doubled backslashes are C++ escapes: the text written is \newline\, nine characters and no
// real line break, so extradata stays on one line.
const char* const separator = "\\newline\\";

// The packed "extradata" value: key=value pieces joined by the literal separator.
class Packed {
public:
    void add(const std::string& key, const std::string& value) {
        // The separator goes only between pieces. Nothing is escaped, so a key or value must not
        // contain the separator itself.
        if (!text_.empty()) text_ += separator;
        text_ += key + "=" + value;
    }
    const std::string& text() const { return text_; }

private:
    std::string text_;
};

// An empty list gives "[]", two items give "[a, b]".
std::string joined(const std::vector<std::string>& items) {
    std::string out = "[";
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (i) out += ", ";
        out += items[i];
    }
    out += "]";
    return out;
}

// The pieces appended in order. gcc 12 warns falsely on a literal joined to a temporary
// string with "+", so texts made of numbers are built this way.
template <class... Parts>
std::string cat(const Parts&... parts) {
    std::string out;
    (out.append(parts), ...);
    return out;
}

// "[head]" and a line break. Built by appending: gcc 12 warns falsely on a literal
// joined to a temporary string.
std::string head(const std::string& text) {
    std::string out;
    out += '[';
    out += text;
    out += "]\n";
    return out;
}

}  // namespace

// Up to ten significant digits without trailing zeros, so 400.0 is written as 400 and 0.5 as 0.5.
// The longest such text, with sign and exponent, fits the 32 characters.
std::string DataWriter::number(double v) {
    char text[32];
    std::snprintf(text, sizeof text, "%.10g", v);
    return text;
}

std::string DataWriter::galaxy(const GalaxyPlan& plan) {
    std::string out =
        "# The galaxy: record 0 is the overview of the eight solar systems, records 1 to 8 the systems.\n"
        "# Written by tools/worldgen from the plan in tools/recipes/galaxy/; edit the plan, not this file.\n";
    // The overview has to come first, because its position makes it record 0.
    out += mapRecord(plan, plan.overview, "overview");
    for (const SpaceMap& map : plan.systems) out += mapRecord(plan, map, "system " + std::to_string(map.number));
    return out;
}

std::string DataWriter::mapRecord(const GalaxyPlan&, const SpaceMap& map, const std::string& title) {
    std::string out = "\n";
    out += head(title);
    out += "background=" + map.background + "\n";
    if (map.flipX) out += "backgroundfx=1\n";
    if (map.flipY) out += "backgroundfy=1\n";
    // One counter runs through places, lanes and battle marks: with 3 places and 2 lanes, the
    // lanes are image4 and image5 and the first mark is image6. Places go first so that their
    // image numbers follow the place list.
    int n = 0;
    auto object = [&](const std::string& image, double x, double y, double scale, bool flip) {
        std::string k = std::to_string(++n);
        out += cat("image", k, "=", image, "\npos", k, "=", number(x), ",", number(y), "\n");
        if (scale != 1) out += cat("scale", k, "=", number(scale), "\n");
        if (flip) out += cat("xflip", k, "=1\n");
    };
    for (const Place& p : map.places) object(p.picture, p.x, p.y, p.scale, p.flipX);
    for (const Lane& l : map.lanes) {
        // Lane ends are positions in map.places, so that list must not be reordered once the lanes
        // are built.
        const Place &a = map.places[static_cast<std::size_t>(l.a)], &b = map.places[static_cast<std::size_t>(l.b)];
        object(l.danger ? "tradelaneinvisible.png" : "tradelane.png", (a.x + b.x) / 2, (a.y + b.y) / 2, 1, false);
    }
    for (const BattleMark& b : map.battles) object(cat("usebattle", std::to_string(b.backdrop), ".png"), b.x, b.y, 1, false);
    Packed extra;
    extra.add("name", map.name);
    if (map.tint) extra.add("tint", cat("[", number((*map.tint)[0]), ",", number((*map.tint)[1]), ",", number((*map.tint)[2]), "]"));
    // Ads count from 1 but faction levels from 0, so the first keys are ad1 and faction0level.
    for (std::size_t i = 0; i < map.ads.size(); ++i) extra.add(cat("ad", std::to_string(i + 1)), map.ads[i]);
    for (std::size_t j = 0; j < map.factionLevels.size(); ++j)
        extra.add(cat("faction", std::to_string(j), "level"), std::to_string(map.factionLevels[j]));
    for (const auto& [key, value] : map.phenomena) extra.add(key, value);
    out += "extradata=" + extra.text() + "\n";
    return out;
}

std::string DataWriter::trade(const GalaxyPlan& plan) {
    std::string out =
        "# The dock locations: record n describes dock n, the k-th place of solar system s being dock\n"
        "# (s - 1) * 1000 + k - 1; \"[n]\" keeps the numbering where no map places a dock. Written by\n"
        "# tools/worldgen from the plan in tools/recipes/galaxy/; edit the plan, not this file. The\n"
        "# \"services\" comment names the trade locations the dock's backdrop should offer.\n";
    // Starting at 0 means record 0 is written even for a plan without places. If the highest dock
    // is 1003, the loop below writes 1004 records, with bare headings filling the gap between the
    // two systems.
    int last = 0;
    for (const SpaceMap& map : plan.systems)
        for (const Place& p : map.places) last = std::max(last, p.number());
    for (int n = 0; n <= last; ++n) {
        const Place* p = plan.dock(n);
        out += p ? dockRecord(plan, *p) : head(std::to_string(n));
    }
    return out;
}

std::string DataWriter::dockRecord(const GalaxyPlan& plan, const Place& p) {
    std::string out = "\n";
    out += head(std::to_string(p.number()));
    if (!p.services.empty()) {
        out += "# services:";
        for (const std::string& s : p.services) {
            out += " ";
            out += s;
        }
        out += "\n";
    }
    Packed extra;
    // A negative faction means none, and the key is left out.
    if (p.faction >= 0) extra.add("faction", std::to_string(p.faction));
    extra.add("name", p.name);
    if (!p.fullName.empty()) extra.add("fullname", p.fullName);
    extra.add("description", p.description);
    if (!p.subtitle.empty()) extra.add("subtitle", p.subtitle);
    int navpoints = p.navpoints;
    // Rounding up keeps 0.625 times the written count at or above the required distance: 4 / 0.625
    // is 6.4 and becomes 7, while cutting it to 6 would give only 3.75. The plan's own navpoints
    // value is ignored for these docks.
    if (NavigationRules::distanceBased(p))  // the game recomputes these; write what it will ask
        navpoints = static_cast<int>(std::ceil(NavigationRules::required(plan, p) / 0.625));
    extra.add("navpoints", std::to_string(navpoints));
    if (p.kind == "deadworld") extra.add("dead", "1");
    if (p.kind == "deadspace") extra.add("deadspace", "1");
    if (p.kind == "deadworld" || p.kind == "deadspace") {
        extra.add("podx", number(p.podX));
        extra.add("pody", number(p.podY));
    }
    if (p.primary) extra.add("primaryplanet", "1");
    if (p.fringe) extra.add("fringeplanet", "1");
    const char* indicators[] = {"wealth", "lawfulness", "population", "stability", "defence"};
    // Names and values are matched by position alone, so this order must agree with the order in
    // which FieldFiller::number fills the indicators.
    for (std::size_t i = 0; i < 5; ++i) extra.add(indicators[i], std::to_string(p.indicators[i]));
    // Only -1 means no target; a target of 0 is written.
    if (p.target != -1) extra.add("targetsolarsystem", std::to_string(p.target));
    for (std::size_t i = 0; i < p.ads.size(); ++i) extra.add(cat("ad", std::to_string(i + 1)), p.ads[i]);
    const char* info[] = {"info_state", "info_population", "info_capital", "info_quote"};
    for (std::size_t i = 0; i < 4; ++i)
        if (!p.info[i].empty()) extra.add(info[i], p.info[i]);
    for (const auto& [key, value] : DockBackdrop::extra(p)) extra.add(key, value);
    out += "extradata=" + extra.text() + "\n";
    out += DockBackdrop::lines(p);
    // Going through plan.goods rather than the price map keeps the plan's order, and a price for a
    // good the plan doesn't list is not written.
    for (const std::string& good : plan.goods)
        if (auto it = p.prices.find(good); it != p.prices.end()) out += good + "=" + number(it->second) + "\n";
    // A market gets its forsale line even when the list is empty, as "[]", whereas notforsale
    // appears only when it has entries.
    if (p.hasMarket()) out += "forsale=" + joined(p.forSale) + "\n";
    if (!p.notForSale.empty()) out += "notforsale=" + joined(p.notForSale) + "\n";
    return out;
}
