#pragma once
// Draws one talk item of a prompt stage: the text box with the title and its icon at the top,
// the speaker's portrait at its left and the text wrapped into lines of 12-point text. A
// paragraph marked with an honour gain or loss gets the honour icon at its left, and the
// lines after it are indented to clear the icon.

#include <memory>
#include <string>
#include <vector>

#include "qor/game/Entity.h"

namespace dialog {

class Portrait;
class DialogPromptCharacterTalk;

class DialogPromptStageDisplayTalk : public qor::game::Entity {
public:
    CORE_CLASS(DialogPromptStageDisplayTalk, "dialog.DialogPromptStageDisplayTalk", qor::game::Entity)

    static constexpr int TEXT_WIDTH = 586;
    static constexpr int TEXT_SIZE = 12;
    static constexpr int LINE_HEIGHT = 16;
    static constexpr int MOST_SMALL_LINES = 6;  // more lines take the big box
    // The darker strip along the box's top where the title stands, ruled off below, and the
    // title icon's height in it and its gap to the title.
    static constexpr double CAPTION_HEIGHT = 22, CAPTION_ICON_HEIGHT = 18, CAPTION_ICON_GAP = 6;

    static std::shared_ptr<DialogPromptStageDisplayTalk> create(const std::shared_ptr<DialogPromptCharacterTalk>& item);
    void construct(const std::shared_ptr<DialogPromptCharacterTalk>& item = nullptr);

    std::vector<std::string> lines;
    std::vector<Ptr> linesDisplay;
    std::shared_ptr<Portrait> characterDisplay;
    Ptr promptName;
    Ptr promptIcon;

    void _remove() override;
    virtual void setText(const std::string& text);
    virtual void setup(const std::shared_ptr<DialogPromptCharacterTalk>& item);
    virtual void setupName(const std::string& name, const std::shared_ptr<qor::flash::display::Image>& icon);
    virtual void setupBasics(bool big);

protected:
    // One line entity at its place in the box; with markers, the honour icon beside it.
    void addLine(std::string line, bool markers, bool& indent);
};

}  // namespace dialog
