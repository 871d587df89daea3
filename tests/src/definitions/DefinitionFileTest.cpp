// The shape shared by the definition files: packed extra data, the reading of numbers and
// flags, and the scan of template records.

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "core/Trace.h"
#include "definitions/DefinitionFile.h"
#include "definitions/commodity/CommodityDefinition.h"
#include "support/DataFolder.h"

using definitions::DefinitionFile;
using definitions::commodity::CommodityDefinition;

namespace {

// Builds a record with nothing but packed extra data, so what comes out can have no other source.
core::DynMap recordWithExtraData(const std::string& packed) {
    core::DynMap record;
    record.set("extradata", packed);
    return record;
}

// The price repeats the record's number, which lets a test tell from the price alone which
// template it was given.
std::string templateRecord(int n) { return "[t" + std::to_string(n) + "]\nimage1=x.png\nextradata=price=" + std::to_string(n) + "\n"; }

}  // namespace

// Five pieces go in and three keys come out: the piece without an = is dropped, and the second
// price replaces the first, giving "300" once its spaces are trimmed.
TEST(DefinitionFile, ExtraDataUnpacksTrimmedPiecesTheLaterWinning) {
    auto props = DefinitionFile::getExtraData(
        recordWithExtraData("name = Food\\newline\\price=200\\newline\\formula=a=b\\newline\\nothing here"
                            "\\newline\\price= 300 "));
    ASSERT_EQ(props->size(), 3u);
    EXPECT_EQ(props->get("name").str(), "Food");
    EXPECT_EQ(props->get("price").str(), "300");
    EXPECT_EQ(props->get("formula").str(), "a=b") << "split at the first =";
    // A record without extra data gives an empty map, not null, so callers may look up keys
    // without a check.
    EXPECT_TRUE(DefinitionFile::getExtraData(core::DynMap())->empty());
    EXPECT_EQ(DefinitionFile::getExtraData(recordWithExtraData("tint="))->get("tint").str(), "");
    EXPECT_TRUE(DefinitionFile::getExtraData(recordWithExtraData("tint="))->exists("tint"))
        << "an empty value is present, unlike an absent key";
}

// The three readers part ways on "1e3": the integer reader stops at the e and gives 1, the real
// reader gives 1000, and the truncating one cuts the real value to 1000. Text without a number is
// NaN as a real but 0 for the other two.
TEST(DefinitionFile, NumbersReadFromTheLeadingText) {
    struct Case {
        const char* text;
        int integer;
        double real;  // NaN: no number
        int truncated;
    };
    const double nan = std::nan("");
    const Case cases[] = {
        {"12abc", 12, 12, 12},   {"abc", 0, nan, 0},       {" -7", -7, -7, -7},   {"+3", 3, 3, 3},
        {"7.9", 7, 7.9, 7},      {"50.9", 50, 50.9, 50},   {"2.5abc", 2, 2.5, 2}, {"", 0, nan, 0},
        {"-", 0, nan, 0},        {"1e3", 1, 1000, 1000},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(DefinitionFile::readInt(c.text), c.integer) << c.text;
        // NaN is not equal to itself, so these cases need their own check.
        if (std::isnan(c.real)) EXPECT_TRUE(std::isnan(DefinitionFile::readReal(c.text))) << c.text;
        else EXPECT_DOUBLE_EQ(DefinitionFile::readReal(c.text), c.real) << c.text;
        EXPECT_EQ(DefinitionFile::readTruncated(c.text), c.truncated) << c.text;
    }
}

TEST(DefinitionFile, TemplatesComeFromTheFirstHundredRecordsWithAPicture) {
    core::TraceCapture quiet;  // the made-up goods lack keys the loader reports
    support::DataFolder data;
    std::string file;
    // 150 pictured records go past the limit of a hundred, so the scan must end at position 99.
    for (int n = 0; n < 150; ++n) file += templateRecord(n);
    data.write("many.dat", file);
    std::vector<int> positions;
    DefinitionFile::scanTemplates("many.dat", [&](int position, const core::DynMap&) { positions.push_back(position); });
    ASSERT_EQ(positions.size(), 100u);
    EXPECT_EQ(positions.back(), 99);

    // The record without a picture stands at position 2. It yields no template but still takes up
    // its number, so those after it stay 3 and 4.
    data.write(CommodityDefinition::FILE_NAME,
               templateRecord(0) + templateRecord(1) + "[no picture]\nextradata=price=5\n" + templateRecord(3) +
                   templateRecord(4));
    std::vector<int> numbers;
    for (const auto& t : CommodityDefinition::allCommodities()) numbers.push_back(t->templateNumber);
    EXPECT_EQ(numbers, (std::vector<int>{0, 1, 3, 4}));
    EXPECT_EQ(CommodityDefinition::getTemplate(3)->price, 3) << "a lot finds its template by number";

    int calls = 0;
    // A file that does not exist counts as one with no records, and the callback is not run.
    DefinitionFile::scanTemplates("absent.dat", [&](int, const core::DynMap&) { ++calls; });
    EXPECT_EQ(calls, 0);
}
