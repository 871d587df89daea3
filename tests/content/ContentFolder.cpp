#include "ContentFolder.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "JsonLite.h"

namespace fs = std::filesystem;

namespace {

SheetEntry entryOf(const JsonLite& e) {
    SheetEntry s;
    if (const JsonLite* f = e.field("frame")) { s.x = f->numberAt("x"); s.y = f->numberAt("y"); s.w = f->numberAt("w"); s.h = f->numberAt("h"); }
    if (const JsonLite* r = e.field("rotated")) s.rotated = r->kind == JsonLite::Kind::boolean && r->flag;
    if (const JsonLite* f = e.field("sourceSize")) { s.sourceW = f->numberAt("w"); s.sourceH = f->numberAt("h"); }
    if (const JsonLite* f = e.field("spriteSourceSize")) {
        s.trimX = f->numberAt("x"); s.trimY = f->numberAt("y"); s.trimW = f->numberAt("w"); s.trimH = f->numberAt("h");
    }
    return s;
}

// The glyph table's own reading: a line cut at single spaces into a kind and key=value
// tokens.
std::map<std::string, std::string> tokensOf(const std::string& line, std::string& kind) {
    std::map<std::string, std::string> values;
    std::stringstream in(line);
    std::string token;
    std::getline(in, kind, ' ');
    while (std::getline(in, token, ' ')) {
        auto eq = token.find('=');
        if (eq != std::string::npos) values[token.substr(0, eq)] = token.substr(eq + 1);
    }
    return values;
}

int intOf(const std::map<std::string, std::string>& v, const char* key) {
    auto it = v.find(key);
    return it == v.end() ? 0 : std::atoi(it->second.c_str());
}

}  // namespace

ContentFolder ContentFolder::data() { return ContentFolder(std::string(VELLUMAR_SOURCE_DIR) + "/data"); }

std::optional<std::string> ContentFolder::read(const std::string& name) const {
    std::ifstream in(path(name), std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

std::optional<std::pair<int, int>> ContentFolder::pngSize(const std::string& name) const {
    auto bytes = read(name);
    static const std::string signature = "\x89PNG\r\n\x1a\n";
    if (!bytes || bytes->size() < 24 || bytes->compare(0, 8, signature) != 0 || bytes->compare(12, 4, "IHDR") != 0)
        return std::nullopt;
    auto be32 = [&](std::size_t at) {
        const auto* b = reinterpret_cast<const unsigned char*>(bytes->data() + at);
        return static_cast<int>((b[0] << 24) | (b[1] << 16) | (b[2] << 8) | b[3]);
    };
    return std::make_pair(be32(16), be32(20));
}

std::vector<SheetTable> ContentFolder::sheets() const {
    std::vector<fs::path> files;
    for (const auto& entry : fs::directory_iterator(folder_))
        if (entry.path().extension() == ".json") files.push_back(entry.path());
    std::sort(files.begin(), files.end());
    std::vector<SheetTable> tables;
    for (const fs::path& file : files) {
        SheetTable table;
        table.name = file.stem().string();
        JsonLite root = JsonLite::parse(read(file.filename().string()).value_or(""));
        const JsonLite* frames = root.field("frames");
        if (!frames) throw std::runtime_error(file.string() + " has no \"frames\"");
        for (const auto& [name, entry] : frames->fields) table.frames[name] = entryOf(entry);
        tables.push_back(std::move(table));
    }
    return tables;
}

std::optional<GlyphTable> ContentFolder::glyphTable(const std::string& font) const {
    auto text = read(font + ".fnt");
    if (!text) return std::nullopt;
    GlyphTable table;
    std::stringstream lines(*text);
    std::string line, kind;
    while (std::getline(lines, line)) {
        auto v = tokensOf(line, kind);
        if (kind == "page") {
            std::string file = v["file"];
            file.erase(std::remove(file.begin(), file.end(), '"'), file.end());
            table.pageFile = file;
        } else if (kind == "char") {
            table.glyphs[intOf(v, "id")] = {intOf(v, "x"), intOf(v, "y"), intOf(v, "width"), intOf(v, "height"),
                                            intOf(v, "xoffset"), intOf(v, "yoffset"), intOf(v, "xadvance")};
        } else if (kind == "kerning") {
            table.kerningPairs.emplace_back(intOf(v, "first"), intOf(v, "second"));
        }
    }
    return table;
}
