/*
 * Turns the bytes of a text file into an ordered list of records. The text is cut at newlines and
 * each line goes through one parser, which either opens a record or adds a key to the one opened
 * last. That current record is handed from line to line by reference, so the order of lines
 * decides where a key ends up.
 */
#include "qor/tools/ConfigFile.h"

#include "core/Text.h"

#include <algorithm>

namespace qor::tools {

using core::isBlank;
using core::trim;
using core::without;

std::shared_ptr<ConfigFile> ConfigFile::create(std::shared_ptr<platform::ByteArray> bytes) {
    auto file = std::make_shared<ConfigFile>();
    file->construct(std::move(bytes));
    return file;
}

void ConfigFile::construct(std::shared_ptr<platform::ByteArray> bytes) {
    data = std::move(bytes);
    setup();
}

void ConfigFile::setup() {
    outHash.clear();
    if (!data) return;
    // Rewinding lets setup() run again on the same bytes, wherever an earlier read left the
    // position.
    data->setPosition(0);
    const std::string text = data->readUTFBytes(data->length());
    // Key lines before the first header land in this detached record and are lost.
    Record current = std::make_shared<core::DynMap>();
    std::string_view rest = text;
    for (;;) {
        std::size_t end = rest.find('\n');
        parseLine(rest.substr(0, end), current);
        // The test comes after parsing so that a last line without a newline still counts.
        if (end == std::string_view::npos) break;
        rest.remove_prefix(end + 1);
    }
}

void ConfigFile::parseLine(std::string_view raw, Record& current) {
    raw = raw.substr(0, raw.find('#'));
    // A lone carriage return does not end a line; it is dropped wherever it stands.
    std::string line = raw.find('\r') == std::string_view::npos ? std::string(raw) : without(raw, "\r");
    if (!line.empty() && line[0] == '[') {
        current = std::make_shared<core::DynMap>();
        current->set("name", without(line, "[]"));
        // The list and `current` share the record, so the key lines that follow fill the one
        // already listed. Two headers with the same name give two records.
        outHash.push_back(current);
        return;
    }
    std::size_t equals = line.find('=');
    if (equals == std::string::npos) return;
    std::string_view all = line;
    // Splitting at the first "=" turns "a = b = c" into key "a" and value "b = c"; "price=" stores
    // an empty value.
    current->set(trim(all.substr(0, equals)), std::string(trim(all.substr(equals + 1))));
}

CORE_REGISTER(ConfigFile) {
    b.property(
        "outHash",
        +[](const ConfigFile& f) {
            auto list = std::make_shared<core::DynArray>();
            for (const auto& record : f.outHash) list->push_back(core::Dynamic(record));
            return core::Dynamic(list);
        },
        +[](ConfigFile& f, core::Dynamic v) {
            // Replaces the parsed records but leaves `data` alone, so a later setup() discards
            // what was set here. Entries that are not maps are skipped, which keeps null records
            // out.
            f.outHash.clear();
            for (std::size_t i = 0; i < v.size(); ++i)
                if (auto m = v.at(i).mapPtr()) f.outHash.push_back(m);
        });
    b.method("setup", &ConfigFile::setup);
    b.method("getHash", &ConfigFile::getHash);
}

}  // namespace qor::tools
