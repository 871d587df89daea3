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

// The list lives as long as the program.
void EditorClasses::install() { qor::editor::GameEditor::placeableClasses = &classes; }

}  // namespace init
