#pragma once
// A text field. While it is a child of the root display object and visible, the text the
// player types goes into it (the topmost such field takes it); backspace removes the last
// character. The engine draws its text itself.

#include <memory>
#include <string>

#include "platform/DisplayObject.h"
#include "platform/TextFormat.h"

namespace platform {

class TextField : public DisplayObject {
public:
    CORE_CLASS(TextField, "platform.TextField", DisplayObject)

    TextField();
    static std::shared_ptr<TextField> create();

    std::string text;
    std::size_t maxChars = 0;  // 0: no limit

    void setTextFormat(const TextFormat& format) { format_ = format; }
    const TextFormat& getTextFormat() const { return format_; }

    // Typed text (UTF-8) at the end, within maxChars characters.
    void appendTyped(const std::string& typed);
    // Removes the last character (a whole UTF-8 sequence).
    void backspace();
    std::size_t length() const;  // in characters

private:
    TextFormat format_;
};

}  // namespace platform
