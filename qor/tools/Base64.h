#pragma once
// Bytes to text and back with the URL-safe Base64 alphabet ("-" and "_" for 62 and 63,
// "=" padding, no line breaks), and text packed as zlib-compressed Base64: the "jsnc/"
// envelope of saved data.

#include <memory>
#include <string>
#include <string_view>

#include "core/Object.h"
#include "platform/ByteArray.h"

namespace qor::tools {

class Base64 : public core::Object {
public:
    CORE_CLASS(Base64, "qor.tools.Base64", core::Object)

    static constexpr const char* BASE64_CHARS = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_=";
    static constexpr const char* version = "1.1.0";

    // All the bytes of the array; its position goes to 0 first and ends at its end.
    static std::string encodeByteArray(platform::ByteArray& data);
    // Never fails: text that is not whole groups of the alphabet decodes to something
    // meaningless rather than to an error. Read position 0.
    static std::shared_ptr<platform::ByteArray> decodeToByteArray(std::string_view text);

    static std::string encode(std::string_view text);
    static std::string decode(std::string_view text);
    static std::string compress(std::string_view text);
    // The empty text when the data is not Base64 of a zlib stream.
    static std::string decompress(std::string_view text);
    static std::string reversed(std::string_view text);  // byte by byte
};

}  // namespace qor::tools
