#pragma once
// The pages a coming scene will draw, decoded on worker threads while the scene before it
// fades out, so that the new scene's set-up and its ticks find every picture ready and no
// tick stalls on a large page. The machine fills it at the start of each scene change; each
// tick of the fade then makes a few of the decoded pages ready on the game's thread (their
// bitmaps and textures), so that no tick does much of that work.
//
// A game that waits for its pictures (headless, or a script playing: the same run must give
// the same frames) takes its share of the pages in each tick of the fade, waiting for the
// workers when they are behind, and has them all when the fade ends. Against the real clock
// a tick takes only what the workers have done, within a few milliseconds (a large page's
// texture filled over several ticks), and the change waits past the fade's end, its screen
// dark, until the last page is ready, or a few ticks at most (Machine::MOST_DARK_TICKS):
// then the game's thread decodes the rest itself.

#include <cstddef>
#include <memory>
#include <vector>

namespace qor::resource {

class SpriteSheet;

class DecodeQueue {
public:
    using SheetPtr = std::shared_ptr<SpriteSheet>;

    // The most time a tick spends making decoded pages ready, against the real clock.
    static constexpr double TICK_BUDGET_MS = 4;

    // Replaces what was queued (a change that starts over another decodes for the new
    // scene) and sets the workers on every page that is not ready.
    void start(std::vector<SheetPtr> sheets);
    // One tick's share. Waiting, the pages left divided among the ticks left (at least one
    // page), in the queue's order; else those the workers have done, within the budget.
    void step(int ticksLeft, bool wait);
    // Whether every page of the queue is ready; waiting, makes it so. A page let go since it
    // was made ready (gone undrawn too long) is asked for again.
    bool finish(bool wait);
    bool done() const { return next_ >= sheets_.size(); }
    // Every sheet of the last start, decoded or not: the change spares them.
    const std::vector<SheetPtr>& sheets() const { return sheets_; }
    void clear();

private:
    std::vector<SheetPtr> sheets_;
    std::size_t next_ = 0;  // waiting: the first page not yet taken
};

}  // namespace qor::resource
