/*
 * Names the five fields CORE_SAVED covers for a placed entity.
 */
#include "qor/editor/EditorEntity.h"

namespace qor::editor {

CORE_SAVED(EditorEntity, x, y, objClass, variation, extraData)

}  // namespace qor::editor
