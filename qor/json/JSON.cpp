#include "qor/json/JSON.h"

#include "core/Text.h"
#include "qor/json/JSONDecoder.h"
#include "qor/json/JSONEncoder.h"
#include "qor/tools/Base64.h"

namespace qor::json {

namespace {

constexpr std::string_view kPlain = "json/";
constexpr std::string_view kCompressed = "jsnc/";

using core::isBlank;

std::string writeText(const core::Dynamic& value) {
    JSONEncoder encoder;
    encoder.construct(value);
    return std::move(encoder.jsonString);
}

}  // namespace

std::string JSON::encode(const core::Dynamic& value) {
    std::string out(kPlain);
    out += writeText(value);
    return out;
}

std::string JSON::encodeAndCompress(const core::Dynamic& value) {
    std::string text = writeText(value);
    // zlib is deterministic, so the checked result is the one stored.
    std::string packed = tools::Base64::compress(text);
    if (tools::Base64::decompress(packed) != text) return "";
    return std::string(kCompressed) + packed;
}

core::Dynamic JSON::decode(std::string_view text, bool strict) {
    while (text.substr(0, kPlain.size()) == kPlain) text.remove_prefix(kPlain.size());
    std::string body = text.substr(0, kCompressed.size()) == kCompressed
                           ? tools::Base64::decompress(text.substr(kCompressed.size()))
                           : std::string(text);
    std::size_t first = 0;
    while (first < body.size() && isBlank(body[first])) ++first;
    if (first == body.size() || body[first] != '{') return {};
    JSONDecoder decoder;
    decoder.construct(std::move(body), strict);
    return decoder.value;
}

CORE_REGISTER(JSON) {
    b.method("encode", &JSON::encode);
    b.method("decode", &JSON::decode, true);
}

}  // namespace qor::json
