#pragma once
// The owner of every sprite sheet. Made once, by the first loading scene, it reads the
// frame table of every sheet of the game at once, so that any frame is found by name with
// no file access; it applies the skip list that redirects frame names, counts how long each
// sheet has gone undrawn (letting go of those idle too long), and releases textures at
// every scene change.

#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "core/Object.h"
#include "core/TextHash.h"

namespace qor::flash::display {
class Image;
}

namespace qor::resource {

class SpriteSheet;

class SpriteSheetCollection : public core::Object {
public:
    CORE_CLASS(SpriteSheetCollection, "qor.resource.SpriteSheetCollection", core::Object)

    // Makes the collection from the sheet list of Config shortName, or from the names given.
    static std::shared_ptr<SpriteSheetCollection> create();
    static std::shared_ptr<SpriteSheetCollection> createWith(const std::vector<std::string>& names);
    void construct();
    void construct(const std::vector<std::string>& names);

    std::vector<std::shared_ptr<SpriteSheet>> sheets;
    // Hashed, as an entity asks for a frame by name whenever it changes its picture.
    core::TextMap<std::shared_ptr<SpriteSheet>> images;  // frame name -> owning sheet
    core::TextMap<std::string> skips;                     // frame name -> replacement

    static std::shared_ptr<SpriteSheetCollection> ssc;

    // A sheet that no sprite drew from for this many ticks (10 s) is let go, in any scene
    // and kept or not: it is decoded again when next drawn.
    static constexpr int IDLE_TICKS = 1000;
    // More pages than any sheet of the game is cut into: a table listing more is damaged.
    static constexpr std::size_t MAX_PAGES = 64;

    // The sheet names of a game, in load order; empty for a short name we do not know.
    static std::vector<std::string> sheetNames(const std::string& shortName);

    virtual void loadSkipList();
    virtual double vmemUsed() const;
    virtual int megapixelsLoaded() const;
    virtual void init();
    virtual std::shared_ptr<flash::display::Image> _getImage(std::string_view name);
    virtual void loadSheet(const std::string& name);
    // One sheet from the text of its table; a text that is not a JSON object is skipped
    // with a trace, like a missing table.
    void loadSheetFromText(const std::string& name, const std::string& text);

    // The static operations act on the one collection and do nothing before it exists.
    static void cacheSheets(const std::vector<std::string>& names);
    static std::shared_ptr<flash::display::Image> getImage(std::string_view name);
    // One line on standard error for a picture the game asked for and did not find, the first
    // time that name is asked for. It names the picture and the sheet table it was likely in:
    // the unread table whose sheet's name begins the picture's, else those unread tables whose
    // sheet picture is there (a table renamed away or damaged).
    static void reportMissingPicture(std::string_view name);
    static void update();
    // Releases every sheet but the spared ones (a kept sheet only its texture, unless forced).
    static void clear(bool force = false, const std::vector<std::shared_ptr<SpriteSheet>>& spared = {});

    static void reset();  // forgets the collection (for tests)

private:
    // The file name, without ".png", of a page of a sheet cut into pages, from the table's
    // list of pages.
    static std::string pageFile(const std::string& name, std::size_t page, const core::Dynamic& image);
    // The table, or tables, a picture of that name was likely in among those that could not be
    // read ("station.json" for "station0001.png"), or "" when none fits.
    std::string unreadTableFor(std::string_view frameName) const;

    std::vector<std::string> namesToLoad_;
    std::vector<std::string> unreadTables_;     // sheets whose table could not be read
    std::vector<std::string> damagedTables_;    // of those, the ones whose picture is there
    std::set<std::string> reportedPictures_;    // names already reported missing
};

}  // namespace qor::resource
