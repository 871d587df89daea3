#pragma once
// One entity placed in a level, as a level pack stores it: where it stands, the class that
// makes it again, and the extra data its class keeps (Entity::getExtraData).

#include <memory>
#include <string>

#include "core/Dynamic.h"
#include "core/Object.h"

namespace qor::editor {

class EditorEntity : public core::Object {
public:
    CORE_CLASS(EditorEntity, "qor.editor.EditorEntity", core::Object)

    static std::shared_ptr<EditorEntity> create() { return std::make_shared<EditorEntity>(); }

    double x = 0;
    double y = 0;
    std::string objClass = "Not Assigned";  // dotted class name
    int variation = 0;                      // stored for the pack format; the editor writes 0
    core::Dynamic extraData = core::Dynamic::newArray();
};

}  // namespace qor::editor
