/*
 * Gives a new level its starting edges, taken from the configured window sizes and the fixed top
 * limit, and names the fields that are saved with it.
 */
#include "qor/editor/Level.h"

#include "qor/Config.h"
#include "qor/editor/EditorEntity.h"

namespace qor::editor {

std::shared_ptr<Level> Level::create() {
    auto level = std::make_shared<Level>();
    level->construct();
    return level;
}

void Level::construct() {
    leftEdge = 0;
    rightEdge = Config::editorWindowWidth;
    topEdge = topEdgeMax;
    bottomEdge = bottomEdgeMax();
}

int Level::bottomEdgeMax() { return Config::gameWindowHeight; }

CORE_SAVED(Level, name, data, leftEdge, rightEdge, topEdge, bottomEdge, entities)

}  // namespace qor::editor
