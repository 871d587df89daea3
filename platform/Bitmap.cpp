/*
 * Wraps bitmap data, which may be null, in a newly made display object.
 */
#include "platform/Bitmap.h"

namespace platform {

CORE_FIELDS(Bitmap, bitmapData)

std::shared_ptr<Bitmap> Bitmap::create(std::shared_ptr<BitmapData> data) {
    auto b = std::make_shared<Bitmap>();
    b->bitmapData = std::move(data);
    return b;
}

}  // namespace platform
