#pragma once
// The deep copy of a persistent object: written with the JSON codec and read back, so the
// copy is a new instance all the way down holding exactly the fields of its getFields list
// (floats cut to three decimals, NaN and infinities as null, as the format stores them).

#include "core/Object.h"

namespace qor::tools {

class Reflection : public core::Object {
public:
    CORE_CLASS(Reflection, "qor.tools.Reflection", core::Object)

    // Only objects come back: the copy of null, a number, a text or an array is null.
    static core::Dynamic copy(const core::Dynamic& value);
    // Kept for the callers that name them; they write and read nothing.
    static core::Dynamic encode(const core::Dynamic& value);
    static core::Dynamic decode(const core::Dynamic& text);

    // The copy as the caller's own type (null when the value is not one).
    template <class T> static std::shared_ptr<T> copyAs(const std::shared_ptr<T>& object) {
        return copy(core::Dynamic(object)).template as<T>();
    }
};

}  // namespace qor::tools
