#pragma once
// A box the player types into: a platform text field placed over the game at the entity's
// position, shown only while the box, its parent and its interface layer are, and the
// typed text drawn with the default bitmap font (the platform draws no text itself). The
// box applies its settings to the field: at most maxChars characters, the character
// restriction, the creation size and the initial text.

#include <memory>
#include <string>

#include "platform/TextField.h"
#include "qor/game/Entity.h"

namespace qor::game {
class Scene;
}

namespace qor::font {
class PrintedBitmapFont;
}

namespace qor::templates {

class InputBox : public game::Entity {
public:
    CORE_CLASS(InputBox, "qor.templates.InputBox", game::Entity)

    // What restrictChars lets through: the characters of names and short labels.
    static constexpr const char* ALLOWED = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789 .,'!?_-";
    static constexpr int CARET_TICKS = 30;  // the caret blinks on and off this often

    static std::shared_ptr<InputBox> create(const std::string& initialText = "",
                                            const std::shared_ptr<game::Scene>& scene = nullptr, int maxChars = 40,
                                            int creationWidth = 300, int creationHeight = 22, bool restrictChars = true);
    void construct(const std::string& initialText, int maxChars, int creationWidth, int creationHeight,
                   bool restrictChars);

    std::shared_ptr<platform::TextField> field;
    bool editable = false;
    int textColor = 0;
    std::string initialText;
    int maxChars = 40;
    bool restrictChars = true;
    int creationWidth = 300;
    int creationHeight = 22;
    int backgroundColor = static_cast<int>(0xff000000u);
    int textSize = 16;
    bool displayAsPassword = false;
    bool multiline = false;

    // The typed text (the initial text before the field exists).
    virtual std::string getText() const;
    virtual void setText(const std::string& text);
    double getWidth() const override;
    double getHeight() const override;

    void _init() override;
    void _update() override;
    void preRender() override;
    void _remove() override;
    void _removeRegardless() override;

    // The text as the settings allow it: restricted characters dropped, cut to maxChars.
    std::string allowed(const std::string& text) const;

private:
    bool shown();
    void drawText(bool visible);
    void takeField();

    std::shared_ptr<font::PrintedBitmapFont> printed_;
    std::string printedText_;
};

}  // namespace qor::templates
