#pragma once
// One sprite sheet: a PNG holding many packed frames and the frame table that names them.
// The frames become Image objects once, when the table is read, and stay valid for the
// whole run; the texture (the decoded PNG) comes and goes: it is loaded on demand, dropped
// at scene changes or when no sprite drew from it for a while, and brought back by the
// next draw. A decoded page becomes its texture at once and keeps no pixels; each frame's
// hit mask is made from them first.

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/Object.h"
#include "core/TextHash.h"
#include "platform/BitmapData.h"
#include "platform/ByteArray.h"

namespace qor::flash::display {
class Image;
}

namespace qor::resource {

class SpriteSheet : public core::Object {
public:
    CORE_CLASS(SpriteSheet, "qor.resource.SpriteSheet", core::Object)

    static std::shared_ptr<SpriteSheet> create() { return std::make_shared<SpriteSheet>(); }

    bool lowColor = false;
    int lastRender = 0;      // ticks since a sprite last drew from this sheet (or it was loaded)
    bool keepInMemory = false;
    std::string name;
    // A large sheet is cut into pages, each a SpriteSheet of its own with the sheet's name:
    // the page's number and the name of its picture file ("interface-2"; the sheet's name
    // for the first page).
    int page = 0;
    std::string file;
    std::vector<std::string> images;  // the frame names of the last loadFrom, in order
    std::shared_ptr<platform::BitmapData> native;
    int nativeWidth = 0;
    int nativeHeight = 0;
    bool loaded = false;
    std::shared_ptr<platform::ByteArray> bytes;  // the encoded image, when read ahead
    core::TextMap<std::shared_ptr<flash::display::Image>> cachedImages;  // frame name -> its Image
    // The image could not be read since the last clear: the renderer would otherwise try
    // the file again on every frame that draws from the sheet.
    bool loadFailed = false;
    // Frames of this page are copied (a ship's hull, drawn into as it takes damage; the
    // masks that cut it): the page keeps its pixels for the copies until it is first drawn,
    // instead of becoming a texture as soon as it is decoded.
    bool framesCopied = false;

    // One line on standard error naming a picture file that could not be read, the first
    // time only: the game goes on without the picture, and a file renamed away is found.
    static void reportMissingFile(const std::string& file);

    virtual bool fullColor(const std::string& sheetName) const;
    // Drops the texture; a kept sheet without force keeps its pixels and drops only the
    // hardware surface (a page whose pixels went to its texture keeps the texture).
    virtual void clear(bool force = false);
    virtual void preloadBytes();
    virtual int pixelsLoaded() const;
    virtual int vmemUsed() const;
    virtual void reload();
    // Nothing for reload to do: the page can be drawn, or it could not be read since the
    // last clear.
    bool ready() const;
    virtual std::shared_ptr<flash::display::Image> getImage(std::string_view frameName);
    // Makes, caches and returns the Image of one frame entry of the table.
    virtual std::shared_ptr<flash::display::Image> generateImage(const std::string& frameName,
                                                                 const core::Dynamic& entry);
    // Makes the Image of every frame of the table's "frames" object that lies on this page.
    virtual void loadFrom(const core::Dynamic& frames);
    // The path of the page's picture file.
    std::string imagePath() const;

    // A bitmap of its own holding the pixels of the frame's rectangle of this sheet's page,
    // as stored (a rotated frame stays rotated). Loads the page when it is absent, and
    // decodes it for the while when its pixels went to its texture. Null when the page
    // cannot be read.
    std::shared_ptr<platform::BitmapData> copyFrame(const flash::display::Image& frame);

private:
    // reload's work; with makeTexture the page becomes a texture at once and lets its pixels go.
    void loadPage(bool makeTexture);
    std::shared_ptr<platform::BitmapData> decodePage();
    // Gives every frame without one its hit mask, from the decoded page.
    void makeMasks(const platform::BitmapData& page);
};

}  // namespace qor::resource
