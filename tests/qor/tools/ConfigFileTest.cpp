#include <gtest/gtest.h>

#include "qor/tools/ConfigFile.h"

using qor::tools::ConfigFile;

namespace {

std::vector<ConfigFile::Record> records(const std::string& text) {
    return ConfigFile::create(platform::ByteArray::fromString(text))->getHash();
}

// One record as "key=value;..." in key order, for compact comparison.
std::string flat(const ConfigFile::Record& r) {
    std::string out;
    for (const auto& [k, v] : *r) out += k + "=" + v.str() + ";";
    return out;
}

}  // namespace

TEST(ConfigFile, RecordsInFileOrderWithTrimmedKeysAndValues) {
    auto list = records(
        "# the ships\n"
        "[Cutter]\n"
        "price = 1200\n"
        "\t slots\t=\t3 \n"
        "formula=a=b+c\n"
        "note=[not a header]\n"
        "free text without an equals sign\n"
        "\n"
        "[Cutter]\n"
        "[Barge]  # a comment after the header\n"
        "price=10 # cut here\n"
        "price=20\n");
    ASSERT_EQ(list.size(), 3u);
    EXPECT_EQ(flat(list[0]), "name=Cutter;price=1200;slots=3;formula=a=b+c;note=[not a header];");
    EXPECT_EQ(flat(list[1]), "name=Cutter;");  // same name: a separate record, nothing merged
    EXPECT_EQ(flat(list[2]), "name=Barge  ;price=20;");  // the blanks before the comment stay in the name
}

TEST(ConfigFile, LineEndsAndOddLines) {
    struct Case { const char* text; std::vector<std::string> expected; };
    const Case cases[] = {
        {"[a]\r\nk=v\r\n[b]\r\n", {"name=a;k=v;", "name=b;"}},  // CR LF reads like LF
        {"[a]\nk=v\rw\n", {"name=a;k=vw;"}},                   // a lone CR is dropped, not a line end
        {"[a]\n  [b]\nk=v\n", {"name=a;k=v;"}},                // an indented header is no header
        {"k=lost\n[a]\n", {"name=a;"}},                        // keys before the first header are lost
        {"k=v\nj=w\n", {}},
        {"", {}},
        {"# only\n\n   \n#comments\n", {}},
        {"[a]x]\n[]\n", {"name=ax;", "name=;"}},
        {"[a]\n=v\nk=\n", {"name=a;=v;k=;"}},
        {"[a]\nname=b\n", {"name=b;"}},
        {"[a]\nk=v", {"name=a;k=v;"}},  // no final line feed
    };
    for (const auto& c : cases) {
        auto list = records(c.text);
        std::vector<std::string> got;
        for (const auto& r : list) got.push_back(flat(r));
        EXPECT_EQ(got, c.expected) << c.text;
    }
}

TEST(ConfigFile, NoBytesReadAsAnEmptyFile) {
    auto file = ConfigFile::create(nullptr);
    EXPECT_TRUE(file->getHash().empty());
    auto bytes = platform::ByteArray::fromString("[a]\nk=v\n");
    auto parsed = ConfigFile::create(bytes);
    EXPECT_EQ(bytes->position(), bytes->length());  // the bytes are kept, read to their end
    parsed->setup();                                 // parsing again gives a fresh list
    EXPECT_EQ(parsed->getHash().size(), 1u);
    auto byName = core::getField(*parsed, "outHash");
    ASSERT_EQ(byName.size(), 1u);
    EXPECT_EQ(byName.at(0).get("k"), core::Dynamic("v"));
}
