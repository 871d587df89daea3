/*
 * Takes one census per call of update(): fills nums from the registry's counts, sorts the names by
 * it, traces each with its change against oldNums, then makes nums the old map. The maps are
 * static, so each pass builds on the one before until reset().
 */
#include "logic/GCStats.h"

#include <algorithm>

#include "core/Number.h"
#include "core/StaticReset.h"
#include "core/Trace.h"
#include "logic/GCStatClasses.h"

namespace logic {

namespace {

void traceAt(int line, const core::Dynamic& value) {
    core::trace(value, core::TraceInfo{"GCStats", line, "logic.GCStats", "update"});
}

}  // namespace

// Reads nums without a null test, so update() must have made the map. Counts of 3 for a and 5 for
// b give 2, which puts b first.
int GCStats::sortNames(const std::string& a, const std::string& b) {
    const auto count = [](const std::string& n) {
        const auto it = nums->find(n);
        return it == nums->end() ? 0 : it->second;
    };
    return count(b) - count(a);
}

void GCStats::update() {
    iter += 1;
    traceAt(1, "iter: " + core::intToText(iter));
    if (!nums) {
        nums = std::make_shared<std::map<std::string, int>>();
        oldNums = std::make_shared<std::map<std::string, int>>();
    }
    const auto classes = GCStatClasses::getClasses();
    auto names = GCStatClasses::getClassNames();
    for (std::size_t i = 0; i < classes.size(); ++i) {
        const int n = classes[i] ? classes[i]->liveCount() : 0;
        if (i % 10 == 0) traceAt(2, "working...");
        (*nums)[names[i]] = n;
    }
    std::stable_sort(names.begin(), names.end(),
                     [](const std::string& a, const std::string& b) { return sortNames(a, b) < 0; });
    for (const auto& name : names) {
        // A name not seen before takes its present count as the old one, so its first change is 0.
        if (!oldNums->count(name)) (*oldNums)[name] = (*nums)[name];
        const double change = static_cast<double>((*nums)[name]) - (*oldNums)[name];
        traceAt(3, name + "," + core::intToText((*nums)[name]) + "," + core::numberToText(change));
    }
    // The finished map itself becomes the old one, so nums needs a new map; filling the same one
    // again would make every change 0.
    oldNums = nums;
    nums = std::make_shared<std::map<std::string, int>>();
}

void GCStats::reset() {
    iter = 0;
    nums = nullptr;
    oldNums = nullptr;
}
CORE_RESET(GCStats::reset);

CORE_REGISTER(GCStats) {
    b.readOnlyStaticField("iter", &GCStats::iter);
    b.method("update", &GCStats::update);
}

}  // namespace logic
