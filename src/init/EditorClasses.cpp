#include "init/EditorClasses.h"

#include "core/StaticReset.h"
#include "qor/editor/GameEditor.h"

namespace init {

namespace {
const std::vector<std::string>& gameClasses() {
    static const std::vector<std::string> list = {"objects.Asteroid", "objects.SpaceDust"};
    return list;
}
}  // namespace

std::vector<std::string> EditorClasses::classes = gameClasses();

void EditorClasses::reset() { classes = gameClasses(); }
CORE_RESET(EditorClasses::reset);

// The engine's editor takes its sidebar from here; the list lives as long as the program.
[[maybe_unused]] static const bool editorHooked =
    (qor::editor::GameEditor::placeableClasses = &EditorClasses::classes, true);

}  // namespace init
