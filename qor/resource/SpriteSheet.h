#pragma once
// One sprite sheet: a PNG holding many packed frames and the frame table that names them.
// The frames become Image objects once, when the table is read, and stay valid for the
// whole run; the texture (the decoded PNG) comes and goes: it is loaded on demand, dropped
// at scene changes or when no sprite drew from it for a while, and brought back by the
// next draw. A page is decoded on a worker thread (with each frame's hit mask), and becomes
// its texture on the game's thread once taken from there, keeping no pixels.

#include <array>
#include <chrono>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/Object.h"
#include "core/TextHash.h"
#include "platform/BitmapData.h"
#include "platform/ByteArray.h"
#include "platform/PictureDecoder.h"

namespace qor::flash::display {
class AlphaMask;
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
    // Makes the page ready now: taken from the worker that decodes it, waited for, or decoded
    // here when no worker has started on it.
    virtual void reload();
    // Nothing for reload to do: the page can be drawn, or it could not be read since the
    // last clear.
    bool ready() const;
    // Starts decoding the page on a worker, unless it is ready or under way already.
    void requestDecode();
    // Whether a worker decodes the page (or has it done, waiting to be taken).
    bool decoding() const { return pending_ != nullptr; }
    using Clock = std::chrono::steady_clock;
    // Makes the page ready when its worker is done with it; false while it is not. Its
    // texture is filled a band of rows at a time and only until `until`: a large page is
    // made ready over several calls instead of stalling one tick.
    bool takeDecoded(Clock::time_point until = Clock::time_point::max());
    // The page for a draw: ready at once when the game waits for its pictures (headless, or a
    // script playing); against the real clock only once its worker is done, asking for it
    // first, so that a draw never decodes. True when the page can be drawn.
    bool readyToDraw();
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
    // The page taken from its worker: its bitmap, its frames' hit masks, its texture.
    void finishPage(bool makeTexture);
    // Fills the page's texture a band at a time until it is full or `until` has passed;
    // whether it is full.
    bool fillTexture(Clock::time_point until);
    std::shared_ptr<platform::BitmapData> decodePage();
    platform::PictureDecoder::Ticket pending_;
    // The frames whose hit masks the worker makes, and what it makes: the masks are read from
    // the decoded pixels on the worker and given to the frames once the page is taken.
    struct Masks {
        std::vector<std::array<int, 4>> rectangles;  // x, y, width, height in the page
        std::vector<std::shared_ptr<const flash::display::AlphaMask>> made;
    };
    std::vector<std::shared_ptr<flash::display::Image>> maskedFrames_;
    std::shared_ptr<Masks> masks_;
    // Taken from its worker, its texture being filled: not ready until it is full.
    bool filling_ = false;
};

}  // namespace qor::resource
