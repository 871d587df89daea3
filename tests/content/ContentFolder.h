#pragma once
// A data folder read the way the game reads it, for the content tests: the engine's JSON
// reader for the sheet tables, its sprite-sheet collection and picture lookup for frame
// names, its bitmap fonts and its bitmaps. Reading points the platform's data folder (and
// its save folder, searched first) at this folder; the destructor puts both back.

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/BitmapData.h"
#include "qor/font/BitmapFont.h"

// One frame's record in a sheet table, as written: the game halves these when it reads them.
struct SheetEntry {
    double x = 0, y = 0, w = 0, h = 0;
    bool rotated = false;
    double sourceW = 0, sourceH = 0;
    double trimX = 0, trimY = 0, trimW = 0, trimH = 0;
    int page = 0;  // the page of a sheet cut into pages
};

struct SheetTable {
    std::string name;  // N of N.json
    std::map<std::string, SheetEntry> frames;
    std::vector<std::string> pages;  // the picture of each page: "N.png" alone when it has one
};

class ContentFolder {
public:
    explicit ContentFolder(std::string folder) : folder_(std::move(folder)) {}
    ~ContentFolder();
    ContentFolder(const ContentFolder&) = delete;
    ContentFolder& operator=(const ContentFolder&) = delete;

    static ContentFolder data();  // the repository's data/

    std::optional<std::string> read(const std::string& name) const;
    // The decoded picture, or null when it is missing or not a picture.
    std::shared_ptr<platform::BitmapData> picture(const std::string& name) const;

    // The N of every N.json of the folder, sorted.
    std::vector<std::string> sheetNames() const;
    // Every sheet table of the folder (throws std::runtime_error on a malformed table).
    std::vector<SheetTable> sheets() const;
    // Makes the engine's sprite-sheet collection of these sheets, as the loading scene
    // does, so that qor::resource::Resources finds their frames.
    void loadSheets(const std::vector<std::string>& names) const;
    // The font of that name with its smaller copies, as the font loader reads it.
    qor::font::BitmapFont::Ptr font(const std::string& name) const;

private:
    void select() const;

    std::string folder_;
};
