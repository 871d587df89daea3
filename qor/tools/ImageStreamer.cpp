/*
 * Hands out a new holder, its entity unset, at each call.
 */
#include "qor/tools/ImageStreamer.h"

namespace qor::tools {

std::shared_ptr<ImageStreamer> ImageStreamer::create(const std::string&) { return std::make_shared<ImageStreamer>(); }

CORE_REGISTER(ImageStreamer) {}

}  // namespace qor::tools
