#pragma once
// Walks the collections of a Chain one after another. It always holds one element ahead,
// asks a collection for its elements only when the walk reaches it, and passes over empty
// collections; a null element cannot be told from the end of a collection, so nulls are
// skipped.

#include <memory>
#include <optional>

#include "core/Object.h"

namespace qor::tools {

class ChainIterator : public core::Object {
public:
    CORE_CLASS(ChainIterator, "qor.tools.ChainIterator", core::Object)

    static std::shared_ptr<ChainIterator> create(std::shared_ptr<core::DynArray> items);
    void construct(std::shared_ptr<core::DynArray> items);

    virtual void nextItem();
    virtual bool hasNext() const { return !item.isNull(); }
    virtual core::Dynamic next();

    core::Dynamic item;  // what next() returns; null once the chain is used up

    // The walk over one iterable: a list by index (so it sees items appended before it
    // gets past them) or another chain through its own iterator.
    class Cursor {
    public:
        Cursor() = default;
        static Cursor over(const core::Dynamic& iterable);
        bool hasNext() const;
        core::Dynamic next();

    private:
        std::shared_ptr<core::DynArray> list_;
        std::size_t index_ = 0;
        std::shared_ptr<ChainIterator> chain_;
    };

private:
    std::optional<Cursor> current_;  // none once every collection is used up
    Cursor theRest_;                 // over the chain's list of iterables
};

}  // namespace qor::tools
