#include "qor/Key.h"

namespace qor {

namespace {
bool read(const std::vector<bool>& map, int code) {
    return code >= 0 && static_cast<std::size_t>(code) < map.size() && map[static_cast<std::size_t>(code)];
}

void write(std::vector<bool>& map, int code, bool value) {
    if (code < 0) return;
    const auto i = static_cast<std::size_t>(code);
    if (i >= map.size()) map.resize(i + 1, false);
    map[i] = value;
}
}  // namespace

bool Key::isDown(int code) const { return read(currentCycleDownMap, code); }

bool Key::isHit(int code) const { return read(currentCycleDownMap, code) && !read(lastCycleDownMap, code); }

bool Key::anyHit() const {
    for (std::size_t i = 0; i < currentCycleDownMap.size(); ++i)
        if (currentCycleDownMap[i] && !read(lastCycleDownMap, static_cast<int>(i))) return true;
    return false;
}

void Key::HandleKeyDown(int code) { write(downMap, code, true); }

void Key::HandleKeyUp(int code) { write(downMap, code, false); }

void Key::cycle() {
    // Copies, so later events change neither snapshot.
    lastCycleDownMap = currentCycleDownMap;
    currentCycleDownMap = downMap;
}

CORE_REGISTER(Key) {
    b.field("downMap", &Key::downMap);
    b.field("currentCycleDownMap", &Key::currentCycleDownMap);
    b.field("lastCycleDownMap", &Key::lastCycleDownMap);
}

}  // namespace qor
