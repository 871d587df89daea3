#pragma once
// The shape every definition file shares ("commodities.dat", "items.dat", "ships.dat",
// "galaxy.dat", "trade.dat"): records read by qor::tools::ConfigFile, whose properties are
// packed into one "extradata" value as key=value pieces joined by the literal text
// "\newline\". This class unpacks that value, reads the texts as numbers and flags the way
// every loader does, and scans a file's template records.
//
// Property maps are the record's own map type (key text to value text), so the sale
// pricing reads a record and an unpacked property map alike. An absent property is told
// apart from every text, the empty one included.

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/Dynamic.h"

namespace qor::tools {
class ConfigFile;
}

namespace definitions {

class DefinitionFile {
public:
    using Properties = std::shared_ptr<core::DynMap>;

    DefinitionFile() = delete;

    // The text between the packed properties of an "extradata" value.
    static constexpr std::string_view SEPARATOR = "\\newline\\";
    // Template records are read from these first positions of a file only.
    static constexpr int TEMPLATE_POSITIONS = 100;

    // The properties packed in the record's "extradata" value; none when it has no such key.
    // Keys and values are trimmed; a later piece replaces an earlier one of the same key,
    // and a piece without "=" means nothing.
    static Properties getExtraData(const core::DynMap& record);

    // The file parsed, or null when it cannot be read.
    static std::shared_ptr<qor::tools::ConfigFile> read(const std::string& fileName);

    // Calls `make` with each template record of the file, in file order: the records among
    // the first hundred positions that have "image1". A missing file calls nothing.
    using TemplateMaker = std::function<void(int position, const core::DynMap& record)>;
    static void scanTemplates(const std::string& fileName, const TemplateMaker& make);

    // The text under the key, or null when the map has no such key.
    static const std::string* find(const core::DynMap& map, std::string_view key);
    static bool has(const core::DynMap& map, std::string_view key) { return map.exists(key); }

    // The items of a list text ("[a, b]" or "a,b"): every bracket dropped, split at commas,
    // each item trimmed. None gives no items; an empty text gives one empty item.
    static std::vector<std::string> parseArraySyntax(const std::string* text);

    // The leading decimal integer (blanks skipped, an optional sign, then digits); 0 when no
    // digit follows. Beyond 32 bits it stops at the nearest end of the range.
    static int readInt(std::string_view text);
    // The longest leading decimal number (sign, fraction and exponent allowed, after
    // blanks); NaN when the text begins with none.
    static double readReal(std::string_view text);
    // A real truncated toward zero into 32 bits; a text without a number gives 0.
    static int readTruncated(std::string_view text);
};

}  // namespace definitions
