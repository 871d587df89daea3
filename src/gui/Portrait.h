#pragma once
// A character's portrait: the picture inside its frame, drawn in screen coordinates and kept
// running while the scene is paused. What stands here is what the prompts use: the picture
// layer (whose size is the picture's) and the frame. The background, foreground and scan-line
// layers arrive with the heads-up display's widgets.

#include <memory>
#include <string>

#include "qor/game/Entity.h"

namespace gui {

class Portrait : public qor::game::Entity {
public:
    CORE_CLASS(Portrait, "gui.Portrait", qor::game::Entity)

    static std::shared_ptr<Portrait> create(const std::string& layerName = "gui7", const std::string& portraitName = "",
                                            const std::string& frameName = "portrait-frame.png", bool plain = false);
    void construct(const std::string& layerName = "gui7", const std::string& portraitName = "",
                   const std::string& frameName = "portrait-frame.png", bool plain = false);

    Ptr portrait;  // the picture layer
    Ptr frame;

    virtual void setScale(double x, double y);
};

}  // namespace gui
