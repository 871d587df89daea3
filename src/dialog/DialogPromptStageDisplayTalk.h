#pragma once
// Draws one talk item of a prompt stage: the text box with the title and its icon at the top,
// the speaker's portrait at its left and the text wrapped into lines of 12-point text, kept
// clear of the portrait. A paragraph marked with an honour gain or loss starts with the honour
// icon, and its lines stand right of the icon.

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
    static constexpr double TEXT_LEFT = 16;        // from the box's left edge
    static constexpr double HONOUR_ICON_GAP = 6;   // between the honour icon and its words
    static constexpr double PORTRAIT_GAP = 12;     // between the portrait and the words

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
    // Called once the box stands where it is shown: of its own portrait, or of the prompt's.
    void keepTextClearOfPortrait();
    void keepTextClearOf(Portrait& portrait);

protected:
    // One line entity at its place in the box; with markers, the honour icon beside it.
    void addLine(std::string line, bool markers, bool& indent);
    static double honourIconRoom();
};

}  // namespace dialog
