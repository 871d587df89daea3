/*
 * Edits a UTF-8 string by whole characters: counting, the typing limit and deletion all find where
 * a character starts by skipping continuation bytes.
 */
#include "platform/TextField.h"

namespace platform {

CORE_REGISTER(TextField) {
    b.field("text", &TextField::text);
}

namespace {

// Continuation bytes have the bit form 10xxxxxx: in the pair C3 A9, A9 is one and C3 is not.
bool continuation(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

}  // namespace

TextField::TextField() {
    width_ = 100;
    height_ = 100;
}

std::shared_ptr<TextField> TextField::create() { return std::make_shared<TextField>(); }

std::size_t TextField::length() const {
    std::size_t n = 0;
    for (char c : text)
        if (!continuation(c)) ++n;
    return n;
}

void TextField::appendTyped(const std::string& typed) {
    std::size_t n = length();
    for (std::size_t i = 0; i < typed.size();) {
        std::size_t end = i + 1;
        while (end < typed.size() && continuation(typed[end])) ++end;
        // The limit counts characters, not bytes, and what is left of the typed text is dropped.
        if (maxChars > 0 && n >= maxChars) return;
        const unsigned char first = static_cast<unsigned char>(typed[i]);
        if (first >= 0x20 && first != 0x7F) {  // control characters are not text
            text.append(typed, i, end - i);
            ++n;
        }
        i = end;
    }
}

void TextField::backspace() {
    // On empty text, size() - 1 would wrap round.
    if (text.empty()) return;
    std::size_t end = text.size() - 1;
    while (end > 0 && continuation(text[end])) --end;
    text.erase(end);
}

}  // namespace platform
