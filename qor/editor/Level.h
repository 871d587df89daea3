#pragma once
// One level of a level pack: its name, its briefing text, its edges in world units (y grows
// downwards, so the top edge is the smaller number) and its placed entities from back to
// front. The editor grows the edges to hold what is dropped, within the limits below.

#include <memory>
#include <string>
#include <vector>

#include "core/Object.h"

namespace qor::editor {

class EditorEntity;

class Level : public core::Object {
public:
    CORE_CLASS(Level, "qor.editor.Level", core::Object)

    static std::shared_ptr<Level> create();
    // A new level: the editor window's width, from the top limit to the bottom limit.
    void construct();

    std::string name = "new level";
    std::string data = "null";  // the briefing; a new level's is the text "null"
    int leftEdge = 0;
    int rightEdge = 0;
    int topEdge = 0;
    int bottomEdge = 0;
    std::vector<std::shared_ptr<EditorEntity>> entities;

    virtual int getWidth() const { return rightEdge - leftEdge; }
    virtual int getHeight() const { return bottomEdge - topEdge; }

    // How far the editor may grow a level's edges.
    static constexpr int leftEdgeMax = -12000;
    static constexpr int rightEdgeMax = 12000;
    static constexpr int topEdgeMax = -200;
    // The game window's height.
    static int bottomEdgeMax();
};

}  // namespace qor::editor
