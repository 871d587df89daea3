#include "qor/game/TickGrid.h"

#include <utility>

#include "qor/game/EntityManager.h"

namespace qor::game {

std::uint64_t TickGrid::filings_ = 0;

TickGrid::TickGrid(RankGrid grid, int waiting) : cells(std::move(grid)), waiting_(waiting) {}

void TickGrid::opened(EntityManager* entities) {
    entities_ = entities;
    list_ = nullptr;
    built_ = false;
    forgetTick();
}

void TickGrid::closed() {
    list_ = nullptr;  // the tick's entities are not held past it
    built_ = false;
    entities_ = nullptr;
    forgetTick();
}

TickGrid::Scratch::Scratch(TickGrid& grid)
    : ranks(grid.depth_ < grid.scratch_.size() ? grid.scratch_[grid.depth_] : grid.scratch_.emplace_back()), grid_(grid) {
    ++grid_.depth_;
    ranks.clear();
}

TickGrid::Scratch::~Scratch() { --grid_.depth_; }

bool TickGrid::ready() {
    if (!entities_) return false;
    if (!built_ || !listUnchanged()) build();
    takeNewlyListed();
    return true;
}

bool TickGrid::listUnchanged() const {
    // The list only grows within a tick; an entry gone from the filed part moves the last
    // filed entry to an earlier place.
    if (!list_ || entities_ == nullptr) return false;
    if (list_->size() < held_.size()) return false;
    return held_.empty() || (*list_)[held_.size() - 1].get() == held_.back();
}

void TickGrid::take(std::uint32_t rank) {
    Entity& e = *(*list_)[rank];
    held_.push_back(&e);
    placeOf(e) = Place{filing_, rank};
}

void TickGrid::build() {
    list_ = listOf(*entities_);
    built_ = true;
    filing_ = ++filings_;
    cells.clear();
    held_.clear();
    held_.reserve(list_->size());
    for (std::uint32_t rank = 0; rank < list_->size(); ++rank) {
        take(rank);
        place(rank, *held_.back());
    }
}

void TickGrid::takeNewlyListed() {
    for (std::size_t i = held_.size(); i < list_->size(); ++i) {
        const auto rank = static_cast<std::uint32_t>(i);
        take(rank);
        // Placed by its maker after it was listed: met wherever it is until it is filed.
        cells.file(rank, RankGrid::Rect::nowhere(), waiting_);
    }
}

std::uint32_t TickGrid::rankOf(Entity& e) {
    const auto none = static_cast<std::uint32_t>(held_.size());
    const Place& at = placeOf(e);
    if (!built_ || at.filing != filing_) return none;
    return at.rank < held_.size() && held_[at.rank] == &e ? at.rank : none;
}

void TickGrid::refile(Entity& e) {
    if (!built_ || !listUnchanged()) return;
    takeNewlyListed();
    const std::uint32_t rank = rankOf(e);
    if (rank < held_.size()) place(rank, e);
}

}  // namespace qor::game
