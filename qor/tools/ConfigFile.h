#pragma once
// The reader of record files ("items.dat", "ships.dat", ...): named records of key=value
// lines. Every value stays text; each loader converts the keys it knows.
//
//   [Cutter]          a header opens a record; its name is stored under "name"
//   price=1200        key and value are trimmed; further "=" belong to the value
//   # comment         "#" cuts the rest of any line, values included
//
// Nothing is ever rejected: lines that fit no rule are ignored.

#include <memory>
#include <string_view>
#include <vector>

#include "core/Object.h"
#include "platform/ByteArray.h"

namespace qor::tools {

class ConfigFile : public core::Object {
public:
    CORE_CLASS(ConfigFile, "qor.tools.ConfigFile", core::Object)

    using Record = std::shared_ptr<core::DynMap>;  // key text to value text, "name" included

    // Parses at once. No bytes (a missing file) reads as an empty file.
    static std::shared_ptr<ConfigFile> create(std::shared_ptr<platform::ByteArray> bytes);
    void construct(std::shared_ptr<platform::ByteArray> bytes);

    // Parses `data` into a new record list.
    void setup();
    // The records in the order of their header lines (the list itself, not a copy).
    const std::vector<Record>& getHash() const { return outHash; }

    std::shared_ptr<platform::ByteArray> data;
    std::vector<Record> outHash;

private:
    void parseLine(std::string_view line, Record& current);
};

}  // namespace qor::tools
