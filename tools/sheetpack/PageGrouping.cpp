/*
 * Splits frames into page groups by trial packing, without keeping any of the placements. Frames
 * are sorted and gathered into animations, which are offered one after another to a single open
 * page; that page moves to the finished groups when the next animation does not fit. The trial
 * uses the packer, order and margins of SheetPacker, and has to stay in step with them for its
 * answer to hold there.
 */
#include "PageGrouping.h"

#include <algorithm>
#include <cctype>
#include <map>
#include <utility>

namespace {

// Whole animations in packing order, each led by its biggest frame.
std::vector<std::vector<SheetFrame>> animations(std::vector<SheetFrame> frames) {
    std::sort(frames.begin(), frames.end(), SheetPacker::packsBefore);
    std::vector<std::vector<SheetFrame>> sets;
    std::map<std::string, std::size_t> index;
    for (auto& frame : frames) {
        // The map gives the animation's position in sets. As the frames come sorted, an
        // animation's place is set by its first, biggest frame.
        const auto [it, added] = index.try_emplace(PageGrouping::animationOf(frame.name()), sets.size());
        if (added) sets.emplace_back();
        sets[it->second].push_back(std::move(frame));
    }
    return sets;
}

}  // namespace

std::vector<std::vector<SheetFrame>> PageGrouping::groups(std::vector<SheetFrame> frames, const SheetOptions& options,
                                                          int pageSize) {
    PageGrouping grouping(options, pageSize);
    for (auto& animation : animations(std::move(frames))) grouping.add(std::move(animation));
    return grouping.finish();
}

std::string PageGrouping::animationOf(const std::string& frameName) {
    // Without a dot rfind gives npos and the whole name is the stem. A name of digits alone ends
    // up empty, so all such frames count as one animation.
    std::string stem = frameName.substr(0, frameName.rfind('.'));
    while (!stem.empty() && std::isdigit(static_cast<unsigned char>(stem.back()))) stem.pop_back();
    return stem;
}

PageGrouping::PageGrouping(const SheetOptions& options, int pageSize)
    : pageSize_(pageSize), rotate_(options.allowRotation), margin_(2 * options.extrude + options.spacing) {}

void PageGrouping::add(std::vector<SheetFrame> animation) {
    std::vector<SheetFrame> fitting;
    for (auto& frame : animation) {
        // An oversized frame is finished at once, so its group comes before the page still open.
        if (width(frame) > pageSize_ || height(frame) > pageSize_) groups_.push_back({std::move(frame)});
        else fitting.push_back(std::move(frame));
    }
    if (fitting.empty()) return;
    if (!fitsOpenPage(fitting)) closePage();
    if (fitsOpenPage(fitting)) {
        for (auto& frame : fitting) open_.push_back(std::move(frame));
        return;
    }
    // An animation larger than a page goes on as many as it needs.
    for (auto& frame : fitting) {
        // An empty page takes any frame left in fitting, so closing one page is enough. The last
        // page stays open for later animations.
        if (!fitsOpenPage({frame})) closePage();
        open_.push_back(std::move(frame));
    }
}

std::vector<std::vector<SheetFrame>> PageGrouping::finish() {
    closePage();
    return std::move(groups_);
}

// Packed in the order the sheet packer will place the page's frames in, so that the page
// it makes of them is sure to fit.
bool PageGrouping::fitsOpenPage(const std::vector<SheetFrame>& frames) const {
    std::vector<const SheetFrame*> order;
    for (const auto& frame : open_) order.push_back(&frame);
    for (const auto& frame : frames) order.push_back(&frame);
    std::sort(order.begin(), order.end(),
              [](const SheetFrame* a, const SheetFrame* b) { return SheetPacker::packsBefore(*a, *b); });
    // The whole page is packed anew each time, because a new frame may sort before those already
    // held and shift their places.
    MaxRectsPacker page(pageSize_, pageSize_, rotate_);
    for (const auto* frame : order)
        if (!page.insert(width(*frame), height(*frame))) return false;
    return true;
}

void PageGrouping::closePage() {
    if (open_.empty()) return;
    groups_.push_back(std::move(open_));
    // A moved-from vector has no promised content, so it is emptied before the next page uses it.
    open_.clear();
}
