#pragma once
// A character's animated face, drawn as a stack of layers that follow the portrait: a
// backdrop, the face, a foreground overlay, moving scan lines and an optional frame on top.
// It animates while its scene is paused, and owners fade it by its own alpha.

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "qor/flash/display/Image.h"
#include "qor/game/Entity.h"

namespace dialog {

class Portrait : public qor::game::Entity {
public:
    // Registered under its first package's name, which saved games and tools know it by.
    // Registered as "gui.Portrait", its name before it moved here: the battle's hit record names it
    // (docs/architecture.md, names registered under another package).
    CORE_CLASS(Portrait, "gui.Portrait", qor::game::Entity)

    using Frames = std::vector<std::shared_ptr<qor::flash::display::Image>>;
    using FramesPtr = std::shared_ptr<Frames>;
    using Ptr = std::shared_ptr<qor::game::Entity>;

    // The frame name may be empty: no frame is drawn.
    static std::shared_ptr<Portrait> create(const std::string& layer, const std::string& portraitName,
                                            const std::string& frameName = "");
    void construct(const std::string& layer, const std::string& portraitName, const std::string& frameName);
    void construct() { construct("gui5", "", ""); }

    std::string portraitName;  // the face's image name, with its extension
    std::string frameName;
    Ptr background, portrait, foreground, scanlines, frame;
    FramesPtr backgroundFrames, portraitFrames, foregroundFrames, scanlineFrames;

    // The backdrop letter ("a" to "e") each face was given: one character keeps one backdrop
    // for the whole run.
    static std::map<std::string, std::string> alreadySetFrames;
    static void reset() { alreadySetFrames.clear(); }

    void _update() override;
    virtual void setupFrame();
    virtual void setScale(double x, double y);
    virtual void walkScale(double x, double y, const Ptr& e);
    virtual void setHandle(double x, double y);
    virtual void walkHandle(double x, double y, const Ptr& e);
    virtual void setupBackground();
    virtual void setupPortrait();
    virtual void setupForeground();
    virtual void setupScanlines();

protected:
    // A layer entity stacked on top of the portrait's layer and following it.
    Ptr makeLayer(const std::shared_ptr<qor::flash::display::Image>& first, double scale, double offsetY = 0);
    static const std::shared_ptr<qor::flash::display::Image>& frameAt(const FramesPtr& frames, int index);
};

}  // namespace dialog
