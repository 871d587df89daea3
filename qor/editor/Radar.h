#pragma once
// The level editor's minimap: a small light-grey picture at the top right of the window
// that shows the whole editable area (the level and the view together), a framed
// rectangle where the window's view lies, and an icon per placed entity. Pressing on it
// centres the view on the level point under the pointer; holding the button keeps the
// view following the pointer.

#include <cstdint>
#include <memory>

#include "qor/game/Entity.h"

namespace platform {
class BitmapData;
}

namespace qor::editor {

class GameEditor;

class Radar : public game::Entity {
public:
    CORE_CLASS(Radar, "qor.editor.Radar", game::Entity)

    static constexpr int WIDTH = 130;
    static constexpr int HEIGHT = 90;

    static std::shared_ptr<Radar> create(const std::shared_ptr<GameEditor>& editor);
    void construct(const std::shared_ptr<GameEditor>& editor);

    std::weak_ptr<GameEditor> editor;
    game::Entity::Ptr child;  // the view rectangle; none until the first setupChild

    void editorUpdate() override;
    // Makes the view rectangle again for the current extent.
    virtual void initialise();
    // No panel is open over the editor.
    virtual bool canInput() const;
    // A one-pixel frame round the bitmap, alpha included.
    virtual void drawBorder(platform::BitmapData* bitmap, std::uint32_t colour);
    // Gives the entity its icon, once in its life; an entity whose "onRadar" is set and not
    // true never gets one.
    virtual void addToRadar(const game::Entity::Ptr& e);
    virtual void setupChild();

private:
    void followPointer(tools::Point& cam, const GameEditor& ed);
    void holdInsideExtent(tools::Point& cam, const GameEditor& ed) const;
    void placeViewRectangle(const GameEditor& ed);
};

}  // namespace qor::editor
