#pragma once
// Several iterable collections presented as one: iterating a chain yields every element
// of the first, then of the second, and so on. Lists and other chains can be chained.

#include <memory>

#include "core/Object.h"

namespace qor::tools {

class ChainIterator;

class Chain : public core::Object {
public:
    CORE_CLASS(Chain, "qor.tools.Chain", core::Object)

    // The iterables are themselves given as an iterable (a list of lists, say).
    static std::shared_ptr<Chain> create(const core::Dynamic& iterables);
    void construct(const core::Dynamic& iterables);

    // A fresh, independent walk.
    std::shared_ptr<ChainIterator> iterator() const;

    std::shared_ptr<core::DynArray> items = std::make_shared<core::DynArray>();
};

}  // namespace qor::tools
