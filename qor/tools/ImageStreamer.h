#pragma once
// What an entity gets when it asks for a streamed picture: a holder of the entity to be
// told once the picture has arrived. The picture's name is not needed: the placeholder
// image itself is what streams (ResourceStreaming).

#include <memory>
#include <string>

#include "core/Object.h"

namespace qor::game {
class Entity;
}

namespace qor::tools {

class ImageStreamer : public core::Object {
public:
    CORE_CLASS(ImageStreamer, "qor.tools.ImageStreamer", core::Object)

    static std::shared_ptr<ImageStreamer> create(const std::string& name = "");

    std::weak_ptr<game::Entity> finishEntity;
};

}  // namespace qor::tools
