/*
 * Flattens a list of iterables into one run of elements. Two cursors do it: theRest_ steps through
 * the iterables and current_ through the elements of one of them. A nested chain gets its own
 * iterator, so chains can be nested to any depth.
 */
#include "qor/tools/ChainIterator.h"

#include "qor/tools/Chain.h"

namespace qor::tools {

ChainIterator::Cursor ChainIterator::Cursor::over(const core::Dynamic& iterable) {
    Cursor c;
    if (auto list = iterable.arrayPtr()) c.list_ = list;
    else if (auto chain = iterable.as<Chain>()) c.chain_ = chain->iterator();
    return c;  // anything else has no elements
}

bool ChainIterator::Cursor::hasNext() const {
    if (list_) return index_ < list_->size();
    return chain_ && chain_->hasNext();
}

core::Dynamic ChainIterator::Cursor::next() {
    if (list_) return index_ < list_->size() ? (*list_)[index_++] : core::Dynamic();
    return chain_ ? chain_->next() : core::Dynamic();
}

std::shared_ptr<ChainIterator> ChainIterator::create(std::shared_ptr<core::DynArray> items) {
    auto it = std::make_shared<ChainIterator>();
    it->construct(std::move(items));
    return it;
}

void ChainIterator::construct(std::shared_ptr<core::DynArray> items) {
    theRest_ = Cursor::over(core::Dynamic(std::move(items)));
    if (theRest_.hasNext()) current_ = Cursor::over(theRest_.next());
    nextItem();
}

void ChainIterator::nextItem() {
    item = core::Dynamic();
    // For [[1], [], [2]] the first call sets item to 1 and moves on to the empty list; the second
    // finds nothing there, goes round again, sets item to 2 and drops current_, so hasNext turns
    // false once 2 is taken.
    while (item.isNull() && current_) {
        if (current_->hasNext()) item = current_->next();
        if (!current_->hasNext()) {
            if (theRest_.hasNext()) current_ = Cursor::over(theRest_.next());
            else current_.reset();
        }
    }
}

core::Dynamic ChainIterator::next() {
    core::Dynamic out = item;
    nextItem();
    return out;
}

CORE_REGISTER(ChainIterator) {
    b.field("item", &ChainIterator::item);
}

}  // namespace qor::tools
