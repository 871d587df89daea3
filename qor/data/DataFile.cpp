#include "qor/data/DataFile.h"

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
    indent = 0;
    children.clear();
    values->clear();
    bytes.setPosition(0);
    std::string text = bytes.toString();
    std::erase(text, '\r');
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (std::size_t end; (end = text.find('\n', start)) != std::string::npos; start = end + 1)
        lines.emplace_back(text, start, end - start);
    lines.emplace_back(text, start);  // a final line feed gives an empty last line
    parseFromLines(lines);
}

CORE_REGISTER(DataFile) {
    b.method("load", [](DataFile& f, const std::vector<core::Dynamic>& a) {
        if (!a.empty()) {
            auto bytes = platform::ByteArray::fromString(a[0].str());
            f.load(*bytes);
        }
    });
}

}  // namespace qor::data
