#pragma once
// The pages a coming scene will draw, decoded a few at a time while the scene before it
// fades out, so that the new scene's set-up and its ticks find every picture ready and no
// tick stalls on a large page. The machine fills it at the start of each scene change and
// spreads it over the ticks the fade has left: the decoding ends with the fade, never
// later, whatever the pages cost, so a change takes the same ticks on any machine.

#include <cstddef>
#include <memory>
#include <vector>

namespace qor::resource {

class SpriteSheet;

class DecodeQueue {
public:
    using SheetPtr = std::shared_ptr<SpriteSheet>;

    // Replaces what was queued: a change that starts over another decodes for the new scene.
    void start(std::vector<SheetPtr> sheets);
    // One tick's share: the pages left divided among the ticks left (at least one page).
    void step(int ticksLeft);
    // Decodes every page of the queue that is not there.
    void finish();
    bool done() const { return next_ >= sheets_.size(); }
    // Every sheet of the last start, decoded or not: the change spares them.
    const std::vector<SheetPtr>& sheets() const { return sheets_; }
    void clear();

private:
    std::vector<SheetPtr> sheets_;
    std::size_t next_ = 0;
};

}  // namespace qor::resource
