#include "qor/resource/DecodeQueue.h"

#include <algorithm>
#include <chrono>

#include "qor/resource/SpriteSheet.h"

namespace qor::resource {

void DecodeQueue::start(std::vector<SheetPtr> sheets) {
    std::erase(sheets, nullptr);
    // A sheet named twice is decoded once.
    std::vector<SheetPtr> unique;
    for (auto& sheet : sheets)
        if (std::find(unique.begin(), unique.end(), sheet) == unique.end()) unique.push_back(std::move(sheet));
    sheets_ = std::move(unique);
    next_ = 0;
    for (const auto& sheet : sheets_) sheet->requestDecode();
}

void DecodeQueue::step(int ticksLeft, bool wait) {
    if (!wait) {
        // The budget is looked at before each page and within one, between bands of its
        // texture's rows: a tick never takes a whole large page past it.
        const auto until = SpriteSheet::Clock::now() +
                           std::chrono::duration_cast<SpriteSheet::Clock::duration>(
                               std::chrono::duration<double, std::milli>(TICK_BUDGET_MS));
        for (const auto& sheet : sheets_) {
            if (sheet->ready()) continue;
            if (SpriteSheet::Clock::now() >= until) return;
            sheet->takeDecoded(until);
        }
        return;
    }
    // Pages already ready cost nothing and are not counted.
    while (!done() && sheets_[next_]->ready()) ++next_;
    if (done()) return;
    const std::size_t left = sheets_.size() - next_;
    const std::size_t ticks = static_cast<std::size_t>(std::max(ticksLeft, 1));
    std::size_t share = (left + ticks - 1) / ticks;
    for (; share > 0 && !done(); ++next_) {
        if (sheets_[next_]->ready()) continue;
        sheets_[next_]->reload();
        --share;
    }
}

bool DecodeQueue::finish(bool wait) {
    if (wait) {
        // Every sheet, not only those left: one found ready at the start may have been let
        // go since, having gone undrawn too long. From the last: the workers take the pages
        // from the first, so this thread decodes those no worker has started rather than
        // waiting for one under way.
        for (auto sheet = sheets_.rbegin(); sheet != sheets_.rend(); ++sheet) (*sheet)->reload();
        next_ = sheets_.size();
        return true;
    }
    step(0, false);
    bool all = true;
    for (const auto& sheet : sheets_) {
        if (sheet->ready()) continue;
        sheet->requestDecode();
        all = false;
    }
    return all;
}

void DecodeQueue::clear() {
    sheets_.clear();
    next_ = 0;
}

}  // namespace qor::resource
