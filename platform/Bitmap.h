#pragma once
// A display object that shows a bitmap, possibly none (the engine's host keeps an empty
// one in the root).

#include <memory>

#include "platform/BitmapData.h"
#include "platform/DisplayObject.h"

namespace platform {

class Bitmap : public DisplayObject {
public:
    CORE_CLASS(Bitmap, "platform.Bitmap", DisplayObject)

    static std::shared_ptr<Bitmap> create(std::shared_ptr<BitmapData> data = nullptr);

    std::shared_ptr<BitmapData> bitmapData;

    double width() const override { return bitmapData ? bitmapData->width() : 0; }
    double height() const override { return bitmapData ? bitmapData->height() : 0; }
};

}  // namespace platform
