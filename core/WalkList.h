#pragma once
// A list that may be changed by the code it calls while it is walked. Game code adds and
// removes things from inside their own hooks all the time: an entity's update removes
// itself or another, a plugin takes itself off its entity, a sound's completion stops
// another channel, a listener removes a listener. Entities, plugins, layers, channels,
// display children and event listeners are therefore kept in a WalkList and walked with
// walk(), never with an index or an iterator of their own.
//
// Every walk under way keeps a cursor, and every change made through the list moves the
// cursors with it. So a removal takes effect at once (other readers never see a hole or a
// stale entry), an entry removed before its turn is not reached, removing the current or
// an earlier entry costs no later entry its turn, and an entry inserted before the cursor
// is not reached. The entry being visited is held for the length of its step, so the step
// may drop the list's own reference to it. Walks may nest, on the same list too. A walk
// allocates nothing; the cursors live on the walkers' stack.
//
// Whether entries appended during a walk are reached is the walker's choice (WalkEnd).
// Read-only loops whose steps cannot change the list may use plain iteration.
//
// The list is held by its owner for the length of a walk: a walk does not keep it alive.

#include <algorithm>
#include <cstddef>
#include <initializer_list>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

#include "core/Convert.h"

namespace core {

enum class WalkEnd {
    // The end is read again after every step: entries appended during the walk are reached.
    Live,
    // Only entries that were there when the walk began (and are still there) are reached.
    AtStart,
    // Whether there is a next entry is read before each step, as a walk of a linked list reads
    // the successor: appended entries are reached, except those appended during the step of
    // the entry that was last at that moment; they wait for the next walk.
    SuccessorFirst,
};

template <class T> class WalkList {
public:
    using value_type = T;
    using const_iterator = typename std::vector<T>::const_iterator;
    using iterator = const_iterator;  // changes go through the list, which moves the cursors

    WalkList() = default;
    WalkList(std::initializer_list<T> items) : items_(items) {}
    explicit WalkList(std::vector<T> items) : items_(std::move(items)) {}
    template <class It>
        requires(!std::is_integral_v<It>)
    WalkList(It first, It last) : items_(first, last) {}
    // A copy or a moved list starts with no walk of its own.
    WalkList(const WalkList& other) : items_(other.items_) {}
    WalkList(WalkList&& other) noexcept : items_(std::move(other.items_)) { other.replaced(); }
    WalkList& operator=(const WalkList& other) { return *this = std::vector<T>(other.items_); }
    WalkList& operator=(WalkList&& other) noexcept {
        if (this != &other) {
            items_ = std::move(other.items_);
            other.replaced();
            replaced();
        }
        return *this;
    }
    // Replacing every entry ends the walks under way on this list.
    WalkList& operator=(std::vector<T> items) {
        items_.swap(items);  // the old entries go when the cursors agree with the new ones
        replaced();
        return *this;
    }
    template <class It> void assign(It first, It last) { *this = std::vector<T>(first, last); }

    // Calls step with each entry in order. A step that returns bool ends the walk by
    // returning false.
    template <class F> void walk(F&& step, WalkEnd end = WalkEnd::Live) {
        walkEntries<true>(std::forward<F>(step), end);
    }
    // The same walk for steps that mostly only look: the entry is passed where it stands in
    // the list, not held, which saves a copy of every entry (a reference count, for shared
    // pointers). A step that may change the list, or run code that might, first takes its own
    // copy of the entry and uses only that copy from then on.
    template <class F> void walkInPlace(F&& step, WalkEnd end = WalkEnd::Live) {
        walkEntries<false>(std::forward<F>(step), end);
    }

    std::size_t size() const { return items_.size(); }
    bool empty() const { return items_.empty(); }
    const T& operator[](std::size_t i) const { return items_[i]; }
    const T& front() const { return items_.front(); }
    const T& back() const { return items_.back(); }
    const_iterator begin() const { return items_.begin(); }
    const_iterator end() const { return items_.end(); }
    const std::vector<T>& items() const { return items_; }
    // The first place of item; size() when it is not in the list.
    std::size_t indexOf(const T& item) const {
        return static_cast<std::size_t>(std::find(items_.begin(), items_.end(), item) - items_.begin());
    }
    void reserve(std::size_t n) { items_.reserve(n); }

    void push_back(T item) { items_.push_back(std::move(item)); }
    void insert(std::size_t at, T item) {
        items_.insert(items_.begin() + static_cast<std::ptrdiff_t>(at), std::move(item));
        for (Cursor* c = walks_; c; c = c->outer) {
            if (at < c->next) ++c->next;
            if (at < c->end) ++c->end;
        }
    }
    void pushFront(T item) { insert(0, std::move(item)); }
    void swapAt(std::size_t i, std::size_t j) { std::swap(items_[i], items_[j]); }

    // The entry goes only once the cursors have moved: its destruction may run any code.
    void removeAt(std::size_t at) { takeAt(at); }
    // The first entry equal to item; false when there is none.
    bool remove(const T& item) {
        const std::size_t at = indexOf(item);
        if (at == items_.size()) return false;
        removeAt(at);
        return true;
    }
    // Every entry for which pred holds (pred must not change the list); returns how many.
    template <class P> std::size_t removeIf(P pred) {
        std::size_t removed = 0;
        for (std::size_t i = 0; i < items_.size();) {
            if (pred(items_[i])) {
                removeAt(i);
                ++removed;
            } else {
                ++i;
            }
        }
        return removed;
    }
    std::size_t removeAll(const T& item) {
        return removeIf([&item](const T& e) { return e == item; });
    }
    void clear() {
        std::vector<T> gone;
        gone.swap(items_);
        replaced();
    }

    friend bool operator==(const WalkList& a, const WalkList& b) { return a.items_ == b.items_; }

private:
    struct Cursor {
        std::size_t next;  // index of the entry after the one being visited
        std::size_t end;   // one past the last entry a WalkEnd::AtStart walk reaches
        Cursor* outer;     // the walk under way when this one began
    };
    struct Unwind {
        WalkList& list;
        Cursor& cursor;
        ~Unwind() { list.walks_ = cursor.outer; }
    };
    template <bool Hold, class F> void walkEntries(F&& step, WalkEnd end) {
        Cursor cursor{0, items_.size(), walks_};
        walks_ = &cursor;
        const Unwind unwind{*this, cursor};
        while (cursor.next < (end == WalkEnd::AtStart ? cursor.end : items_.size())) {
            const bool wasLast = cursor.next + 1 >= items_.size();
            using Entry = std::conditional_t<Hold, const T, const T&>;
            Entry entry = items_[cursor.next++];
            if constexpr (std::is_same_v<decltype(step(entry)), bool>) {
                if (!step(entry)) break;
            } else {
                step(entry);
            }
            if (end == WalkEnd::SuccessorFirst && wasLast) break;
        }
    }
    T takeAt(std::size_t at) {
        T taken = std::move(items_[at]);
        items_.erase(items_.begin() + static_cast<std::ptrdiff_t>(at));
        for (Cursor* c = walks_; c; c = c->outer) {
            if (at < c->next) --c->next;
            if (at < c->end) --c->end;
        }
        return taken;
    }
    // Every entry was replaced: the walks under way reach nothing more that was there.
    void replaced() {
        for (Cursor* c = walks_; c; c = c->outer) c->next = c->end = items_.size();
    }

    std::vector<T> items_;
    Cursor* walks_ = nullptr;  // the innermost walk under way
};

// By name a WalkList reads as a new array of its entries, and is set from an array.
template <class T> struct Convert<WalkList<T>> {
    static constexpr Dynamic::Kind kind = Dynamic::Kind::Array;
    using Item = T;
    static Dynamic to(const WalkList<T>& v) { return Convert<std::vector<T>>::to(v.items()); }
    static WalkList<T> from(const Dynamic& v) { return WalkList<T>(Convert<std::vector<T>>::from(v)); }
};

template <class T> struct Convert<std::shared_ptr<WalkList<T>>> {
    static constexpr Dynamic::Kind kind = Dynamic::Kind::Array;
    using Item = T;
    static Dynamic to(const std::shared_ptr<WalkList<T>>& v) { return v ? Convert<WalkList<T>>::to(*v) : Dynamic(); }
    static std::shared_ptr<WalkList<T>> from(const Dynamic& v) {
        return v.isArray() ? std::make_shared<WalkList<T>>(Convert<WalkList<T>>::from(v)) : nullptr;
    }
};

}  // namespace core
