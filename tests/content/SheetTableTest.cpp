#include <gtest/gtest.h>

#include <algorithm>

#include "ContentFolder.h"

namespace {

struct Region {
    double x0, y0, x1, y1;
};

// The pixels a frame takes in the sheet: a rotated frame lies turned, h wide and w tall.
Region regionOf(const SheetEntry& e) {
    return e.rotated ? Region{e.x, e.y, e.x + e.h, e.y + e.w} : Region{e.x, e.y, e.x + e.w, e.y + e.h};
}

bool overlaps(const Region& a, const Region& b) {
    return a.x0 < b.x1 && b.x0 < a.x1 && a.y0 < b.y1 && b.y0 < a.y1;
}

}  // namespace

// Every page's frames lie inside its picture without overlapping, and the picture is no
// larger than they need, so every frame draws exactly the pixels that were made for it. A
// sheet cut into pages names pictures that are there and puts each frame on one of them.
TEST(SheetTables, FramesLieInsideTheirPictureAndApart) {
    ContentFolder data = ContentFolder::data();
    auto sheets = data.sheets();
    ASSERT_FALSE(sheets.empty());
    bool paged = false;
    for (const SheetTable& sheet : sheets) {
        ASSERT_FALSE(sheet.frames.empty()) << sheet.name;
        paged = paged || sheet.pages.size() > 1;
        for (std::size_t page = 0; page < sheet.pages.size(); ++page) {
            const std::string& file = sheet.pages[page];
            auto picture = data.picture(file);
            ASSERT_TRUE(picture) << file << " is missing or not a picture";
            std::vector<std::pair<std::string, Region>> placed;
            double right = 0, bottom = 0;
            for (const auto& [name, e] : sheet.frames) {
                if (e.page != static_cast<int>(page)) continue;
                Region r = regionOf(e);
                right = std::max(right, r.x1);
                bottom = std::max(bottom, r.y1);
                EXPECT_TRUE(e.w > 0 && e.h > 0 && r.x0 >= 0 && r.y0 >= 0 && r.x1 <= picture->width() &&
                            r.y1 <= picture->height())
                    << file << ": " << name << " lies outside the picture";
                for (const auto& [other, region] : placed)
                    EXPECT_FALSE(overlaps(r, region)) << file << ": " << name << " overlaps " << other;
                placed.emplace_back(name, r);
            }
            EXPECT_FALSE(placed.empty()) << file << " holds no frame";
            // A page ends with its frames' repeated edge pixels: no padding that is decoded and
            // held for nothing.
            EXPECT_LE(picture->width(), right + 1) << file << " is wider than its frames";
            EXPECT_LE(picture->height(), bottom + 1) << file << " is taller than its frames";
        }
        for (const auto& [name, e] : sheet.frames)
            EXPECT_TRUE(e.page >= 0 && e.page < static_cast<int>(sheet.pages.size())) << sheet.name << ": " << name;
    }
    EXPECT_TRUE(paged) << "the large sheets are cut into pages";
}

// A frame's trimmed rectangle is the rectangle packed, inside the picture it was cut from.
TEST(SheetTables, TrimRecordsAreConsistent) {
    for (const SheetTable& sheet : ContentFolder::data().sheets())
        for (const auto& [name, e] : sheet.frames) {
            SCOPED_TRACE(sheet.name + ": " + name);
            EXPECT_EQ(e.trimW, e.w);
            EXPECT_EQ(e.trimH, e.h);
            EXPECT_TRUE(e.trimX >= 0 && e.trimY >= 0 && e.trimX + e.trimW <= e.sourceW && e.trimY + e.trimH <= e.sourceH);
        }
}

TEST(SheetTables, FrameNamesAreUniqueAcrossSheets) {
    std::map<std::string, std::string> owner;
    for (const SheetTable& sheet : ContentFolder::data().sheets())
        for (const auto& [name, e] : sheet.frames) {
            auto [it, fresh] = owner.emplace(name, sheet.name);
            EXPECT_TRUE(fresh) << name << " is in both " << it->second << " and " << sheet.name
                               << " (the later sheet would hide the other)";
        }
}
