/*
 * Scatters a field's places over a map and later gives them their identity, in two steps. The
 * first draws positions, kinds and pictures, appends the places to the map and returns their list
 * positions sorted by distance from the centre. The caller then supplies one index per place, and
 * the second step writes indices, names and indicators in that same order. The map's place list
 * must not be reordered in between. Both steps seed their generator from the field, so the order
 * of the random calls is part of the result.
 */
#include "FieldFiller.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "ToolRandom.h"

namespace {

struct KindWeight {
    std::string kind;
    double weight;
};

std::vector<KindWeight> kindsOf(const PlanSection& field) {
    std::vector<KindWeight> out;
    for (const std::string& piece : field.list("kind")) {
        // A piece is KIND or KIND:WEIGHT, so "deadspace:3" weighs 3 and a bare "beacon" weighs 1.
        auto colon = piece.find(':');
        std::string kind = PlanSection::trim(piece.substr(0, colon));
        double weight = colon == std::string::npos ? 1 : std::atof(piece.c_str() + colon + 1);
        if (kind != "deadspace" && kind != "deadworld" && kind != "beacon")
            field.fail("a field holds deadspace, deadworld or beacon, not '" + kind + "'");
        out.push_back({kind, weight});
    }
    if (out.empty()) field.fail("needs 'kind'");
    return out;
}

std::string pick(const std::vector<KindWeight>& kinds, ToolRandom& random) {
    double total = 0;
    for (const auto& k : kinds) total += k.weight;
    // Takes each weight off r until it drops below zero. With weights 3 and 1, a draw of 2 falls
    // in the first kind, and 3.5 leaves 0.5 and then -0.5, which picks the second. The last kind
    // catches a draw that rounding leaves at zero or above.
    double r = random.range(0, total);
    for (const auto& k : kinds)
        if ((r -= k.weight) < 0) return k.kind;
    return kinds.back().kind;
}

std::string pictureFor(const std::string& kind, ToolRandom& random) {
    static const char* dead[] = {"planet0010.png", "planet0011.png", "planet0012.png", "planet0013.png"};
    // Two pictures are listed twice, so each fills two of the six slots. The bound passed to below
    // must match the array's length.
    static const char* space[] = {"planet0042.png", "planet0043.png", "planet0042.png", "planet0043.png",
                                  "planet0044.png", "planet0045.png"};
    if (kind == "deadworld") return dead[random.below(4)];
    if (kind == "deadspace") return space[random.below(6)];
    return "planet0046.png";
}

// A distance of exactly the spacing is accepted. Places this field has already added count too, as
// fill appends them to the same list.
bool roomAt(const SpaceMap& map, double x, double y, double spacing) {
    for (const Place& p : map.places)
        if (std::hypot(p.x - x, p.y - y) < spacing) return false;
    return true;
}

}  // namespace

// An explicit list of numbers overrides 'count'.
int FieldFiller::count(const PlanSection& field) {
    std::vector<int> numbers = explicitNumbers(field);
    return numbers.empty() ? field.integer("count", 0) : static_cast<int>(numbers.size());
}

std::vector<int> FieldFiller::explicitNumbers(const PlanSection& field) {
    std::vector<int> out;
    for (const std::string& piece : field.list("numbers")) {
        auto dash = piece.find('-');
        int first = std::atoi(piece.c_str());
        int last = dash == std::string::npos ? first : std::atoi(piece.c_str() + dash + 1);
        // Both ends are included: "12-14" gives 12, 13 and 14. A range written backwards adds
        // nothing.
        for (int n = first; n <= last; ++n) out.push_back(n);
    }
    return out;
}

std::vector<std::size_t> FieldFiller::fill(SpaceMap& map, const PlanSection& field) {
    std::vector<double> area = field.numbers("area");
    if (area.size() != 4) field.fail("'area' is the centre x, y and the radii x, y of an ellipse");
    // Centre, radii and spacing are all multiplied by the map's scale, so the plan gives them in
    // unscaled units.
    for (double& v : area) v *= map.scale;
    const int wanted = count(field);
    const double spacing = field.number("spacing", 220) * map.scale;
    const double scaleLow = field.number("scale-low", 0.8), scaleHigh = field.number("scale-high", 1.1);
    std::vector<KindWeight> kinds = kindsOf(field);
    ToolRandom random(static_cast<std::uint64_t>(field.integer("seed", 1)));
    std::vector<std::size_t> made;
    for (int tries = 0; static_cast<int>(made.size()) < wanted; ++tries) {
        // Every draw counts here, not only the rejected ones, so a field too crowded to fill ends
        // in an error instead of looping forever.
        if (tries > 200000)
            field.fail("cannot fit " + std::to_string(wanted) + " places this far apart (" + std::to_string(made.size()) + " fit)");
        // The square root spreads points evenly over the area: a draw of 0.25 gives r = 0.5, and
        // that inner half-radius holds a quarter of the ellipse. Using the draw directly would
        // crowd the centre.
        double angle = random.range(0, 2 * std::numbers::pi), r = std::sqrt(random.unit());
        double x = std::round(area[0] + std::cos(angle) * r * area[2]);
        double y = std::round(area[1] + std::sin(angle) * r * area[3]);
        if (!roomAt(map, x, y, spacing)) continue;
        Place p;
        p.system = map.number;
        p.kind = pick(kinds, random);
        p.picture = pictureFor(p.kind, random);
        p.x = x;
        p.y = y;
        p.scale = std::round(random.range(scaleLow, scaleHigh) * 100) / 100;
        p.flipX = random.unit() < 0.5;
        p.where = field.where();
        p.fromField = true;
        map.places.push_back(p);
        // An index is kept, not a pointer, because a later push_back may move the places.
        made.push_back(map.places.size() - 1);
    }
    // Sorts only the indices, by plain distance rather than by the ellipse's shape.
    std::sort(made.begin(), made.end(), [&](std::size_t a, std::size_t b) {
        const Place &pa = map.places[a], &pb = map.places[b];
        return std::hypot(pa.x - area[0], pa.y - area[1]) < std::hypot(pb.x - area[0], pb.y - area[1]);
    });
    return made;
}

void FieldFiller::number(SpaceMap& map, const std::vector<std::size_t>& made, const std::vector<int>& indices,
                         const PlanSection& field) {
    const std::vector<std::string>& names = field.all("name");
    if (names.empty()) field.fail("needs 'name' (one to number, or one per place)");
    std::string beaconName = field.text("beacon-name", names.front() + " Beacon");
    std::string description = field.text("description", "");
    std::string beaconDescription = field.text("beacon-description", description);
    // A generator of its own, so these values don't depend on how many tries fill needed.
    ToolRandom random(static_cast<std::uint64_t>(field.integer("seed", 1)) * 7919 + 1);
    int counter = 0, beacons = 0;
    for (std::size_t k = 0; k < made.size(); ++k) {
        Place& p = map.places[made[k]];
        // Needs at least as many indices as places made.
        p.index = indices[k];
        if (p.kind == "beacon") {
            p.name = beaconName + " " + std::to_string(++beacons);
            p.description = beaconDescription;
        } else {
            ++counter;
            // With enough names for all places, each is used as it stands; otherwise the first is
            // numbered, as in "NAME 1". Beacons have their own counter and use up no name, so
            // counter - 1 stays within the list.
            p.name = names.size() >= made.size() ? names[static_cast<std::size_t>(counter - 1)]
                                                 : names.front() + " " + std::to_string(counter);
            p.description = description;
        }
        p.indicators = {random.below(20), random.below(15), random.below(5), 10 + random.below(30), random.below(10)};
        p.podX = 320 + random.below(160);
        p.podY = 360 + random.below(80);
    }
}
