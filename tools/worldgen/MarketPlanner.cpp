/*
 * Goes through the docks that have a market and fills in their prices and their lists of goods for
 * sale and refused. The random numbers are seeded per dock, so one dock's market does not depend
 * on the others. The lists are appended to, so a plan should pass through here once.
 */
#include "MarketPlanner.h"

#include <algorithm>
#include <cmath>

#include "ToolError.h"
#include "ToolRandom.h"

namespace {

bool contains(const std::vector<std::string>& list, const std::string& s) {
    return std::find(list.begin(), list.end(), s) != list.end();
}

double cents(double v) { return std::round(v * 100) / 100; }

}  // namespace

bool MarketPlanner::makes(const Place& p, const std::string& good) { return p.hasMarket() && contains(p.makes, good); }

bool MarketPlanner::needs(const Place& p, const std::string& good) { return p.hasMarket() && contains(p.needs, good); }

void MarketPlanner::plan(GalaxyPlan& plan) {
    for (SpaceMap& map : plan.systems)
        for (Place& p : map.places)
            if (p.hasMarket()) planDock(plan, p);
}

void MarketPlanner::planDock(const GalaxyPlan& plan, Place& p) {
    if (p.economy.empty()) throw ToolError(p.where + ": a market needs an economy");
    ToolRandom random(static_cast<std::uint64_t>(p.number()) * 2654435761u + 17);
    const bool lawfulWorld = p.lawfulness() >= lawful;
    for (const std::string& good : plan.goods) {
        bool banned = lawfulWorld && contains(plan.contraband, good);
        // Drawn before the good is classed, but the last branch may draw again, so changing a
        // good's class, its ban or the order of goods shifts the later prices of this dock.
        double r = random.unit();
        if (makes(p, good)) {
            p.prices[good] = cents(0.55 + 0.2 * r);
            if (!banned) p.forSale.push_back(good);
        } else if (needs(p, good)) {
            p.prices[good] = cents(1.35 + 0.4 * r);
        } else {
            p.prices[good] = cents(0.85 + 0.3 * r);
            if (!banned && random.unit() < 0.5) p.forSale.push_back(good);
        }
        if (banned) p.notForSale.push_back(good);
    }
}
