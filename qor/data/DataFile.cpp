/*
 * Turns a byte buffer into text, then lines, and hands them to the inherited parser, which fills
 * this node as the root.
 */
#include "qor/data/DataFile.h"

#include "core/Text.h"

namespace qor::data {

std::shared_ptr<DataFile> DataFile::create(std::shared_ptr<platform::ByteArray> bytes) {
    auto file = std::make_shared<DataFile>();
    file->construct(std::move(bytes));
    return file;
}

void DataFile::construct(std::shared_ptr<platform::ByteArray> bytes) {
    if (bytes) load(*bytes);
}

void DataFile::load(platform::ByteArray& bytes) {
    name = "Root";
    // Must be 0 before parsing: the parser takes lines with exactly this many tabs as the node's
    // own.
    indent = 0;
    children.clear();
    values->clear();
    bytes.setPosition(0);
    std::string text = bytes.toString();
    std::erase(text, '\r');
    const auto pieces = core::split(text, "\n");  // a final line feed gives an empty last line
    std::vector<std::string> lines(pieces.begin(), pieces.end());
    parseFromLines(lines);
}

CORE_REGISTER(DataFile) {}

}  // namespace qor::data
