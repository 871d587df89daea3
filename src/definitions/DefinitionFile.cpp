/*
 * Reads definition files into records, and turns the packed texts in them into maps, lists and
 * numbers. read parses a file, scanTemplates hands its leading records to a loader's callback, and
 * getExtraData unpacks the properties of one record. The class keeps no state between calls.
 */
#include "definitions/DefinitionFile.h"

#include <cmath>
#include <cstdint>
#include <limits>

#include "core/Number.h"
#include "core/Text.h"
#include "qor/resource/FilePackage.h"
#include "qor/tools/ConfigFile.h"

namespace definitions {

DefinitionFile::Properties DefinitionFile::getExtraData(const core::DynMap& record) {
    auto properties = std::make_shared<core::DynMap>();
    const std::string* packed = find(record, "extradata");
    if (!packed) return properties;
    for (std::string_view piece : core::split(*packed, SEPARATOR)) {
        // Only the first equals sign divides the piece, so a value may hold others: "a=b=c" gives
        // the key "a" the value "b=c".
        const std::size_t equals = piece.find('=');
        if (equals == std::string_view::npos) continue;
        properties->set(core::trim(piece.substr(0, equals)), std::string(core::trim(piece.substr(equals + 1))));
    }
    return properties;
}

std::shared_ptr<qor::tools::ConfigFile> DefinitionFile::read(const std::string& fileName) {
    auto bytes = qor::resource::FilePackage::getFile(fileName);
    if (!bytes) return nullptr;
    return qor::tools::ConfigFile::create(std::move(bytes));
}

void DefinitionFile::scanTemplates(const std::string& fileName, const TemplateMaker& make) {
    auto file = read(fileName);
    if (!file) return;
    const auto& records = file->getHash();
    for (int position = 0; position < TEMPLATE_POSITIONS; ++position) {
        if (position >= static_cast<int>(records.size())) break;  // past the end: no keys, so no template
        const core::DynMap& record = *records[static_cast<std::size_t>(position)];
        // The record is lent for the call only, as the parsed file is let go when the scan ends; a
        // callback must copy what it keeps.
        if (record.exists("image1")) make(position, record);
    }
}

// The pointer leads to text held by the map, so it must not be used after the entry is changed or
// the map is gone.
const std::string* DefinitionFile::find(const core::DynMap& map, std::string_view key) {
    const core::Dynamic* value = map.find(key);
    return value ? &value->str() : nullptr;
}

std::vector<std::string> DefinitionFile::parseArraySyntax(const std::string* text) {
    std::vector<std::string> items;
    if (!text) return items;
    // Brackets go before the split, which flattens nesting: "[a,[b,c]]" gives a, b and c. The
    // stripped text needs a name of its own because the pieces are views into it.
    const std::string bare = core::without(*text, "[]");
    for (std::string_view piece : core::split(bare, ",")) items.emplace_back(core::trim(piece));
    return items;
}

int DefinitionFile::readInt(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size() && core::isBlank(text[i])) ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
    // One above the largest int, so that the lowest negative number can be held before its sign is
    // applied. Capping at each digit keeps long texts from overflowing: "3000000000" gives
    // 2147483647 and "-3000000000" gives -2147483648.
    constexpr std::int64_t limit = std::int64_t{std::numeric_limits<int>::max()} + 1;
    std::int64_t value = 0;
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i)
        value = std::min(value * 10 + (text[i] - '0'), limit);
    if (negative) return static_cast<int>(-value);
    return static_cast<int>(std::min(value, limit - 1));
}

double DefinitionFile::readReal(std::string_view text) {
    double value = 0;
    return core::tryParseLeadingNumber(text, value) ? value : std::numeric_limits<double>::quiet_NaN();
}

int DefinitionFile::readTruncated(std::string_view text) { return core::toInt32(core::parseLeadingNumber(text)); }

}  // namespace definitions
