/*
 * Turns bytes into text three at a time and back four characters at a time. The two byte-array
 * methods do the work; encode, decode, compress and decompress wrap them for strings, with the
 * zlib step before encoding or after decoding. Both directions use BASE64_CHARS, so its order
 * fixes the format.
 */
#include "qor/tools/Base64.h"

#include <array>

namespace qor::tools {

namespace {

// The index of "=" in BASE64_CHARS, just past the 64 real digits, so padding can pass through the
// same tables as a digit.
constexpr int kPadding = 64;

// The position of every byte in the alphabet, -1 for bytes outside it.
const std::array<int, 256>& digitValues() {
    static const std::array<int, 256> table = [] {
        std::array<int, 256> t{};
        t.fill(-1);
        for (int i = 0; i <= kPadding; ++i) t[static_cast<unsigned char>(Base64::BASE64_CHARS[i])] = i;
        return t;
    }();
    return table;
}

}  // namespace

std::string Base64::encodeByteArray(platform::ByteArray& data) {
    data.setPosition(0);
    const auto& bytes = data.bytes();
    std::string out;
    // Rounds up to whole groups: 4 bytes need 2 groups, so 8 characters.
    out.reserve((bytes.size() + 2) / 3 * 4);
    for (std::size_t i = 0; i < bytes.size(); i += 3) {
        std::size_t count = std::min<std::size_t>(3, bytes.size() - i);
        unsigned b0 = bytes[i];
        unsigned b1 = count > 1 ? bytes[i + 1] : 0;
        unsigned b2 = count > 2 ? bytes[i + 2] : 0;
        // The single byte 77 gives 77 >> 2 = 19 (T) and (77 & 3) << 4 = 16 (Q); the last two
        // digits become padding, so the text is "TQ==".
        unsigned d[4] = {b0 >> 2, ((b0 & 0x03) << 4) | (b1 >> 4), ((b1 & 0x0F) << 2) | (b2 >> 6), b2 & 0x3F};
        if (count < 3) d[3] = kPadding;
        if (count < 2) d[2] = kPadding;
        for (unsigned v : d) out += BASE64_CHARS[v];
    }
    data.setPosition(bytes.size());
    return out;
}

std::shared_ptr<platform::ByteArray> Base64::decodeToByteArray(std::string_view text) {
    const auto& values = digitValues();
    auto out = std::make_shared<platform::ByteArray>();
    auto& bytes = out->bytes();
    bytes.reserve(text.size() / 4 * 3);
    // The digits persist from group to group: a short last group reuses the ones before it.
    int d[4] = {0, 0, 0, 0};
    for (std::size_t i = 0; i < text.size(); i += 4) {
        for (std::size_t j = 0; j < 4 && i + j < text.size(); ++j) d[j] = values[static_cast<unsigned char>(text[i + j])];
        int group[3] = {(d[0] * 4) | ((d[1] & 0x30) >> 4), ((d[1] & 0x0F) << 4) | ((d[2] & 0x3C) >> 2),
                        (d[2] & 0x03) * 64 + d[3]};
        // Padding in digit k + 1 means byte k + 1 does not exist. "TQ==" has digits 19, 16, 64,
        // 64: byte 0 is 19 * 4 + 1 = 77, and the loop ends at k = 1.
        for (int k = 0; k < 3 && d[k + 1] != kPadding; ++k) bytes.push_back(static_cast<std::uint8_t>(group[k] & 0xFF));
    }
    out->setPosition(0);
    return out;
}

std::string Base64::encode(std::string_view text) {
    auto data = platform::ByteArray::fromString(text);
    return encodeByteArray(*data);
}

std::string Base64::decode(std::string_view text) { return decodeToByteArray(text)->toString(); }

std::string Base64::compress(std::string_view text) {
    auto data = platform::ByteArray::fromString(text);
    data->compress(8);
    return encodeByteArray(*data);
}

std::string Base64::decompress(std::string_view text) {
    auto data = decodeToByteArray(text);
    try {
        data->uncompress();
    } catch (const platform::CompressionError&) {
        // Damaged input gives the same result as packed empty text, so a caller cannot tell the
        // two apart.
        return "";
    }
    return data->toString();
}

std::string Base64::reversed(std::string_view text) { return std::string(text.rbegin(), text.rend()); }

CORE_REGISTER(Base64) {
    b.property("BASE64_CHARS", +[](const Base64&) { return std::string(Base64::BASE64_CHARS); });
    b.property("version", +[](const Base64&) { return std::string(Base64::version); });
}

}  // namespace qor::tools
