#pragma once
// What an inventory shows for one of the caller's items: its picture.

#include <memory>

#include "core/Object.h"

namespace qor::flash::display {
class Image;
}

namespace qor::tools {

class InventoryItem : public core::Object {
public:
    CORE_CLASS(InventoryItem, "qor.tools.InventoryItem", core::Object)

    virtual std::shared_ptr<flash::display::Image> getImage() const = 0;
};

}  // namespace qor::tools
