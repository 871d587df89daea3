/*
 * Turns key events into answers that hold still for a tick. The handlers write only the live map
 * and press list; cycle moves these into the tick's snapshot, which the queries read. Events that
 * arrive after cycle therefore show up in the next tick.
 */
#include "qor/Key.h"

#include <algorithm>

namespace qor {

namespace {
// A negative code, or one beyond the map's end, reads as up; write grows the map when needed.
bool read(const std::vector<bool>& map, int code) {
    return code >= 0 && static_cast<std::size_t>(code) < map.size() && map[static_cast<std::size_t>(code)];
}

void write(std::vector<bool>& map, int code, bool value) {
    if (code < 0) return;
    const auto i = static_cast<std::size_t>(code);
    if (i >= map.size()) map.resize(i + 1, false);
    map[i] = value;
}
bool contains(const std::vector<int>& codes, int code) {
    return std::find(codes.begin(), codes.end(), code) != codes.end();
}
}  // namespace

bool Key::isDown(int code) const { return read(currentCycleDownMap, code); }

bool Key::isHit(int code) const {
    if (contains(consumedThisCycle, code)) return false;
    // A key tapped between two ticks is up in both snapshots, so only the press list reveals it:
    // isHit is true while isDown is false.
    return contains(currentCyclePresses, code) || (read(currentCycleDownMap, code) && !read(lastCycleDownMap, code));
}

int Key::hitCount(int code) const {
    if (contains(consumedThisCycle, code)) return 0;
    const auto n = static_cast<int>(std::count(currentCyclePresses.begin(), currentCyclePresses.end(), code));
    return n > 0 ? n : (isHit(code) ? 1 : 0);
}

bool Key::anyHit() const {
    for (const int code : currentCyclePresses)
        if (!contains(consumedThisCycle, code)) return true;
    for (std::size_t i = 0; i < currentCycleDownMap.size(); ++i)
        if (isHit(static_cast<int>(i))) return true;
    return false;
}

void Key::consume(int code) {
    if (!contains(consumedThisCycle, code)) consumedThisCycle.push_back(code);
}

// A key-down for a key already down is the platform's auto-repeat: not a new press.
void Key::HandleKeyDown(int code) {
    // The live map must be read before the write below, or each press would look like a repeat.
    if (code >= 0 && !read(downMap, code)) pressesSinceCycle.push_back(code);
    write(downMap, code, true);
}

void Key::HandleKeyUp(int code) { write(downMap, code, false); }

void Key::cycle() {
    // Copies, so later events change neither snapshot.
    lastCycleDownMap = currentCycleDownMap;
    // Must follow the copy above, or both snapshots would be the same and no change between ticks
    // could be seen.
    currentCycleDownMap = downMap;
    // Swapped, not copied: the lists keep their room and a tick allocates nothing.
    currentCyclePresses.swap(pressesSinceCycle);
    // After the swap this list holds the previous tick's presses, which would otherwise be counted
    // again.
    pressesSinceCycle.clear();
    consumedThisCycle.clear();
}

CORE_REGISTER(Key) {
    b.field("downMap", &Key::downMap);
    b.field("currentCycleDownMap", &Key::currentCycleDownMap);
    b.field("lastCycleDownMap", &Key::lastCycleDownMap);
    b.field("pressesSinceCycle", &Key::pressesSinceCycle);
    b.field("currentCyclePresses", &Key::currentCyclePresses);
    b.field("consumedThisCycle", &Key::consumedThisCycle);
}

}  // namespace qor
