#pragma once
// One token of JSON text: its kind and its value (the punctuation character as text, the
// unescaped string, the number, true, false, null or NaN). A plain value: the tokenizer
// makes one per call and the decoder reads it at once, so nothing is allocated for it.

#include "core/Dynamic.h"
#include "qor/json/JSONTokenType.h"

namespace qor::json {

struct JSONToken {
    JSONToken() = default;
    explicit JSONToken(JSONTokenType t, core::Dynamic v = {}) : type(t), value(std::move(v)) {}

    JSONTokenType type = JSONTokenType::tUNKNOWN;
    core::Dynamic value;
};

}  // namespace qor::json
