/*
 * Adds up calls and times by name in two static tables and traces the names with the largest total
 * time. addCall fills the tables; update, meant to run once per tick, decides when to report and
 * when to start a new period. analyse only reads them, so clearing is left to update.
 */
#include "qor/tools/Performance.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "core/Number.h"
#include "core/StaticReset.h"
#include "core/Trace.h"
#include "platform/Lib.h"
#include "qor/InputManager.h"
#include "qor/tools/CallFunc.h"

namespace qor::tools {

// 0 means no period has begun; the next update puts the current time here.
int Performance::startTime = 0;
Performance::Table Performance::callCounts;
Performance::Table Performance::callTimes;
bool Performance::ignoreStandard = false;
bool Performance::printHeader = true;

namespace {
constexpr std::size_t kRows = 20;
constexpr int kPeriodMs = 1000;
// Letter keys have their capital's code.
constexpr int kReportKey = 'P';
constexpr int kRestartKey = 'R';
}  // namespace

void Performance::addCall(const std::string& name, int time, bool nonStandard) {
    // With ignoreStandard set, only calls flagged nonStandard are counted.
    if (ignoreStandard && !nonStandard) return;
    callCounts[name] += 1;
    callTimes[name] += time;
}

void Performance::update() {
    const int now = platform::Lib::getTimer();
    const Key& keys = *InputManager::keyboard;
    if (startTime == 0) startTime = now;
    const bool periodOver = now - startTime > kPeriodMs;
    // A key pressed this tick is also down this tick, so P alone never brings a report;
    // held down as a period ends, it holds that period's report back.
    if ((keys.isHit(kReportKey) || periodOver) && !keys.isDown(kReportKey)) analyse(callCounts, callTimes);
    // Comes after the report because it empties the tables the report reads. The restart key alone
    // drops the counts unreported.
    if (keys.isHit(kRestartKey) || periodOver) {
        startTime = now;
        callCounts.clear();
        callTimes.clear();
    }
}

// Larger times come first: 5 against 9 gives 1, which puts the 9 ahead.
int Performance::doSort(const CallFunc& a, const CallFunc& b) {
    if (a.time < b.time) return 1;
    if (a.time > b.time) return -1;
    return 0;
}

void Performance::analyse(const Table& counts, const Table& times) {
    std::vector<std::shared_ptr<CallFunc>> rows;
    for (const auto& [name, calls] : counts) {
        auto row = std::make_shared<CallFunc>();
        row->name = name;
        row->calls = calls;
        auto t = times.find(name);
        row->time = t == times.end() ? 0 : t->second;
        rows.push_back(row);
    }
    // Testing for below 0 makes equal times compare false, as the sort requires; being stable, it
    // leaves such rows in table order.
    std::stable_sort(rows.begin(), rows.end(), [](const auto& a, const auto& b) { return doSort(*a, *b) < 0; });
    // With no calls recorded nothing is traced, not even the header.
    std::size_t n = std::min(kRows, rows.size());
    if (n > 0 && printHeader) {
        CORE_TRACE("***");
        CORE_TRACE("Time: " + std::to_string(platform::Lib::getTimer() - startTime));
    }
    for (std::size_t i = 0; i < n; ++i) {
        const CallFunc& r = *rows[i];
        // addCall creates a name with a count of at least 1, so its rows never divide by zero. The
        // cast keeps the fraction: a time of 7 over 2 calls gives 3.5.
        double mean = static_cast<double>(r.time) / r.calls;
        CORE_TRACE(r.name + " : " + std::to_string(r.calls) + " : " + std::to_string(r.time) + " : " +
                   core::numberToText(mean));
    }
}

// Repeats the initial values given at the definitions above; the two must stay in step.
void Performance::reset() {
    startTime = 0;
    callCounts.clear();
    callTimes.clear();
    ignoreStandard = false;
    printHeader = true;
}
CORE_RESET(Performance::reset);

CORE_REGISTER(Performance) {}

}  // namespace qor::tools
