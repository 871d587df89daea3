/*
 * Registers FrameBatch under its class name and exposes no fields.
 */
#include "qor/flash/display/FrameBatch.h"

namespace qor::flash::display {

CORE_REGISTER(FrameBatch) {}

}  // namespace qor::flash::display
