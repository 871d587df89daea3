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

// Writes the value after `prefix` and hands the text to `use`. The text is written into
// room kept from call to call: a saved game runs to hundreds of kilobytes, and fresh room
// for it on every save costs more than the writing itself. The room holds nothing between
// calls, and a call made while another is writing finds none and makes its own.
template <class Use> auto withText(const core::Dynamic& value, std::string_view prefix, Use use) {
    static thread_local std::string room;
    std::string text = std::move(room);
    text.assign(prefix);
    JSONEncoder().writeTo(text, value);
    auto result = use(text);
    room = std::move(text);
    return result;
}

}  // namespace

std::string JSON::encode(const core::Dynamic& value) {
    return withText(value, kPlain, [](const std::string& text) { return text; });
}

std::string JSON::encodeAndCompress(const core::Dynamic& value) {
    return withText(value, {}, [](const std::string& text) {
        // zlib is deterministic, so the checked result is the one stored.
        std::string packed = tools::Base64::compress(text);
        if (tools::Base64::decompress(packed) != text) return std::string();
        return std::string(kCompressed) + packed;
    });
}

core::Dynamic JSON::decode(std::string_view text, bool strict) { return decodeWith(text, strict, {}); }

core::Dynamic JSON::decodeOnly(std::string_view text, const std::string& baseClass) {
    return decodeWith(text, true, {baseClass});
}

core::Dynamic JSON::decodeOnly(std::string_view text, std::vector<std::string> allowedClasses) {
    return decodeWith(text, true, std::move(allowedClasses));
}

core::Dynamic JSON::decodeWith(std::string_view text, bool strict, std::vector<std::string> onlyClasses) {
    while (text.substr(0, kPlain.size()) == kPlain) text.remove_prefix(kPlain.size());
    std::string body = text.substr(0, kCompressed.size()) == kCompressed
                           ? tools::Base64::decompress(text.substr(kCompressed.size()))
                           : std::string(text);
    std::size_t first = 0;
    while (first < body.size() && isBlank(body[first])) ++first;
    if (first == body.size() || body[first] != '{') return {};
    JSONDecoder decoder;
    decoder.construct(std::move(body), strict, std::move(onlyClasses));
    return decoder.value;
}

CORE_REGISTER(JSON) {
    b.method("encode", &JSON::encode);
    b.method("decode", &JSON::decode, true);
}

}  // namespace qor::json
