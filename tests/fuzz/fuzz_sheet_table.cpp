// Feeds arbitrary text to the sprite-sheet table reader. Any text must either be skipped
// (with a trace) or give frames whose lookups and pixel tests answer without a crash.

#include <cstdint>
#include <string>

#include "FuzzTarget.h"
#include "core/Trace.h"
#include "qor/flash/display/Image.h"
#include "qor/resource/SpriteSheet.h"
#include "qor/resource/SpriteSheetCollection.h"

VELLUMAR_FUZZ_TARGET(fuzz_sheet_table) {
    static const bool quiet = (core::setTraceHook(core::noTrace), true);
    (void)quiet;
    const std::string text(reinterpret_cast<const char*>(data), size);
    // A collection without its start-up reads (no files): only the table read here.
    auto collection = std::make_shared<qor::resource::SpriteSheetCollection>();
    collection->loadSheetFromText("fuzz", text);
    for (const auto& sheet : collection->sheets) {
        for (const auto& name : sheet->images) {
            auto image = collection->_getImage(name);
            if (!image) continue;
            image->pixelCheck(0, 0);
            image->pixelCheck(image->getWidth() / 2.0, image->getHeight() / 2.0);
            image->getPixelBoundaries();
        }
    }
    return 0;
}
