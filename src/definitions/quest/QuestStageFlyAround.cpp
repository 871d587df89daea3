/*
 * The first update turns the two text lists into countdown entries; from then on each update opens
 * the dialogs that are due and then advances the count. The dialogs and the displayed clock both
 * work from time minus ticks.
 */
#include "definitions/quest/QuestStageFlyAround.h"

#include "core/Trace.h"
#include "qor/Config.h"
#include "definitions/quest/QuestScenes.h"

namespace definitions::quest {

namespace {

constexpr int SHOW_AFTER = 50;
constexpr int TICKS_PER_SECOND = 100;

}  // namespace

void QuestStageFlyAround::readCountdowns() {
    countdownsRead_ = true;
    if (countdownTimes.empty() || countdownDialogs.empty()) return;
    const auto times = split(countdownTimes);
    const auto dialogs = split(countdownDialogs);
    if (times.size() != dialogs.size()) CORE_TRACE("countdown lists of different lengths: " + countdownTimes);
    for (std::size_t i = 0; i < times.size() && i < dialogs.size(); ++i) {
        Countdown entry;
        if (parseWhole(times[i], entry.remaining) && parseWhole(dialogs[i], entry.dialog))
            countdowns_.push_back(entry);
        else
            CORE_TRACE("bad countdown entry: " + times[i] + "," + dialogs[i]);
    }
    // One flag per accepted entry, so both vectors share an index even when bad pairs were left
    // out.
    createdDialogs.assign(countdowns_.size(), false);
}

void QuestStageFlyAround::update(QuestDefinition&) {
    if (!countdownsRead_) readCountdowns();
    for (std::size_t i = 0; i < countdowns_.size(); ++i) {
        // With time 6000, an entry of 1000 opens at tick 5000. The count can stand at that value
        // for many updates, so the flag keeps the dialog from opening again.
        if (countdowns_[i].remaining != time - ticks || createdDialogs[i]) continue;
        showDialog(countdowns_[i].dialog - 1);
        createdDialogs[i] = true;
    }
    if (running().onMap()) hasTakenOff = true;
    if (hasTakenOff && interfaceClear()) ++ticks;
    if (ticks > time) done = true;
}

std::string QuestStageFlyAround::getTimeDisplay() {
    if (ticks < SHOW_AFTER) return "";
    // Outside release mode, asking for the display cuts the time to the present count, so the next
    // counted tick ends the stage.
    if (!qor::Config::release) time = ticks;
    const int remaining = time - ticks;
    if (showCountdown == 0 || remaining <= 0) return "";
    // 12550 remaining ticks give 125 seconds, shown as 2:05; the zero is added only below ten.
    const int seconds = remaining / TICKS_PER_SECOND;
    const int rest = seconds % 60;
    return std::to_string(seconds / 60) + ":" + (rest < 10 ? "0" : "") + std::to_string(rest);
}

CORE_REGISTER(QuestStageFlyAround) {
    CORE_ADD_FIELDS(QuestStageFlyAround, time, showCountdown, countdownTimes, countdownDialogs, ticks, hasTakenOff)
    b.save({"barText", "startDialog", "endDialog", "description", "payment", "time", "showCountdown", "countdownTimes",
            "countdownDialogs", "ticks"});
}

}  // namespace definitions::quest
