/*
 * Gathers the given iterables into one list in their order and hands that list to each iterator it
 * makes.
 */
#include "qor/tools/Chain.h"

#include "qor/tools/ChainIterator.h"

namespace qor::tools {

std::shared_ptr<Chain> Chain::create(const core::Dynamic& iterables) {
    auto chain = std::make_shared<Chain>();
    chain->construct(iterables);
    return chain;
}

void Chain::construct(const core::Dynamic& iterables) {
    if (auto list = iterables.arrayPtr()) {
        // The entries are copied over, so an iterable added to the given list later does not join
        // the chain.
        items->insert(items->end(), list->begin(), list->end());
        return;
    }
    for (auto walk = ChainIterator::Cursor::over(iterables); walk.hasNext();) items->push_back(walk.next());
}

std::shared_ptr<ChainIterator> Chain::iterator() const { return ChainIterator::create(items); }

CORE_REGISTER(Chain) {
    b.field("items", &Chain::items);
}

}  // namespace qor::tools
