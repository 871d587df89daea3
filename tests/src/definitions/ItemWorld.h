#pragma once
// A small world of ship items and hulls for one test: "items.dat", "ships.dat" and
// "quotes.dat" written by the test into a data folder of its own, a sprite sheet naming the
// pictures the test wants found, and the world built on them. Records are written with the
// helpers below. The data folder is put back afterwards; the statics are reset before the
// next test.

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/Trace.h"
#include "support/DataFolder.h"

namespace items_test {

using Props = std::vector<std::pair<std::string, std::string>>;

// One record of "items.dat": its header name, class key, further record keys (the picture
// "item.png" unless they give an image1), and its stats packed into extradata.
std::string itemRecord(const std::string& name, const std::string& cls, const Props& stats = {},
                       const Props& keys = {});
// A "Skip" record: it holds a position.
std::string skipRecord();
// A record without a picture: no template.
std::string noTemplate();
// One record of "ships.dat" with its properties packed into extradata.
std::string shipRecord(const std::string& cls, const Props& props, const std::string& picture = "hull.png");

// An item file whose position 0 is an engine, 1 a laser bay, 2 a missile bay, 36 a cannon
// (every hull's default gun), and the rest filler, with `extra` appended after 36.
std::string standardItems(const std::string& extra = "");

class ItemWorld {
public:
    ItemWorld();
    ~ItemWorld();
    ItemWorld(const ItemWorld&) = delete;
    ItemWorld& operator=(const ItemWorld&) = delete;

    // Writes the files and builds the world on them; `pictures` are the frames the sheet
    // holds (the item and hull pictures "item.png" and "hull.png" always).
    void build(const std::string& items, const std::string& ships = "", std::vector<std::string> pictures = {});
    void write(const std::string& name, const std::string& text) const { data_.write(name, text); }

    core::TraceCapture traces;

private:
    support::DataFolder data_;
};

}  // namespace items_test
