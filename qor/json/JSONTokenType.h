#pragma once
// The kinds of token the JSON tokenizer hands to the decoder, in their fixed order.

namespace qor::json {

enum class JSONTokenType {
    tUNKNOWN,
    tCOMMA,
    tLEFT_BRACE,
    tRIGHT_BRACE,
    tLEFT_BRACKET,
    tRIGHT_BRACKET,
    tCOLON,
    tTRUE,
    tFALSE,
    tNULL,
    tSTRING,
    tNUMBER,
    tNAN,
};

}  // namespace qor::json
