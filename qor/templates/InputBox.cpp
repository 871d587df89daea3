/*
 * Pairs a platform text field, which holds the typed text, with a bitmap-font string that prints
 * it with a blinking caret. construct only stores settings; _init creates the field and the
 * string. From then on each update filters the field's text, decides whether the box shows and
 * reprints the string when it changed, while preRender moves the field to the entity's position.
 * Before _init there is no field, and the methods that need one return early or use the stored
 * text.
 */
#include "qor/templates/InputBox.h"

#include <cstring>

#include "platform/Lib.h"
#include "platform/Sprite.h"
#include "qor/Config.h"
#include "qor/font/BitmapFont.h"
#include "qor/font/PrintedBitmapFont.h"
#include "qor/game/Scene.h"

namespace qor::templates {

namespace {

// UTF-8 bytes of the form 10xxxxxx continue a character: in C3 A9 the second byte does, the first
// does not.
bool continuation(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

}  // namespace

std::shared_ptr<InputBox> InputBox::create(const std::string& text, const std::shared_ptr<game::Scene>&, int max,
                                           int width, int height, bool restrict) {
    auto box = std::make_shared<InputBox>();
    box->construct(text, max, width, height, restrict);
    return box;
}

void InputBox::construct(const std::string& text, int max, int width, int height, bool restrict) {
    Entity::construct();
    textColor = Config::defaultTextColor;
    initialText = text;
    maxChars = max;
    restrictChars = restrict;
    creationWidth = width;
    creationHeight = height;
    // With its top byte set the value does not fit a positive int; the cast keeps the bits and
    // gives -16777216.
    backgroundColor = static_cast<int>(0xff000000u);
    textSize = Config::defaultFontSize;
}

// Counts whole UTF-8 characters, not bytes, so a character is never cut in half: with a limit of
// 2, "éab" keeps "éa", three bytes. Characters dropped by the restriction do not use up the limit,
// and a limit of zero or less means none.
std::string InputBox::allowed(const std::string& text) const {
    std::string out;
    std::size_t count = 0;
    for (std::size_t i = 0; i < text.size();) {
        std::size_t end = i + 1;
        while (end < text.size() && continuation(text[end])) ++end;
        if (maxChars > 0 && count >= static_cast<std::size_t>(maxChars)) break;
        // Under the restriction only single-byte characters can pass. The zero byte is ruled out
        // first because strchr would find it as the end of the list.
        const bool ok = !restrictChars || (end == i + 1 && text[i] != '\0' && std::strchr(ALLOWED, text[i]));
        if (ok) {
            out.append(text, i, end - i);
            ++count;
        }
        i = end;
    }
    return out;
}

void InputBox::_init() {
    editable = true;
    field = platform::TextField::create();
    field->setWidth(creationWidth);
    field->setHeight(creationHeight);
    // A negative limit becomes 0 here, as the cast alone would turn it into a huge number.
    field->maxChars = maxChars > 0 ? static_cast<std::size_t>(maxChars) : 0;
    field->text = allowed(initialText);
    if (auto root = platform::Lib::current()) root->addChild(field);
    displayObject = flash::display::Sprite::create();  // the box itself draws nothing
    setIsScreenCoordinates(true);
    // Without this font printed_ stays null and drawText does nothing, but the field still works.
    if (auto font = font::BitmapFont::forName(Config::defaultFont)) {
        printed_ = font->createString("", textSize, 0);
        addChild(printed_, 0, creationHeight / 2.0);
    }
}

void InputBox::_update() {
    if (!field) return;
    field->setTextFormat(platform::TextFormat{Config::defaultFont, static_cast<double>(textSize),
                                              static_cast<std::uint32_t>(textColor), false, "left"});
    // Filtering comes before drawing, so a refused character is not printed even for one update.
    takeField();
    field->visible = shown();
    drawText(field->visible);
}

// Typed text passes the platform's length limit but not our restriction; trim it here.
void InputBox::takeField() {
    const std::string kept = allowed(field->text);
    if (kept != field->text) field->text = kept;
}

// Of the box's ancestors only the direct parent is asked, and a parent that no longer exists does
// not hide the box.
bool InputBox::shown() {
    const auto s = getScene();
    if (!s || !s->guiLayerOK(guiLayerNumber)) return false;
    if (isHidden()) return false;
    const auto p = parent.lock();
    return !(p && p->isHidden());
}

void InputBox::drawText(bool visible) {
    if (!printed_) return;
    if (!visible) {
        printed_->hide();
        return;
    }
    printed_->show();
    if (printed_->layer.lock() != layer.lock()) printed_->setLayer(layer.lock());
    std::string text = displayAsPassword ? std::string(field->length(), '*') : field->text;
    if ((internalTicks / CARET_TICKS) % 2 == 0) text += '_';
    // The caret is part of the compared text, so the string is reprinted at each blink as well as
    // after typing, but not on the updates between.
    if (text != printedText_) {
        printedText_ = text;
        printed_->create(text, textSize, textColor);
    }
    // The colour is laid out as alpha, red, green, blue from the top byte: 0xFFFF8000 gives tints
    // of 1, about 0.5 and 0. An alpha byte of 0x80 in a box at 0.5 gives about 0.25.
    const auto c = static_cast<std::uint32_t>(textColor);
    printed_->tintr = ((c >> 16) & 0xFF) / 255.0;
    printed_->tintg = ((c >> 8) & 0xFF) / 255.0;
    printed_->tintb = (c & 0xFF) / 255.0;
    printed_->setAlpha(((c >> 24) & 0xFF) / 255.0 * alpha);  // fades with the box's panel
}

void InputBox::preRender() {
    if (!field) return;
    field->x = position->x;
    field->y = position->y;
}

void InputBox::_remove() {
    if (!field) return;
    // The index is checked because the field may not be on the root: none existed at _init, or it
    // was removed before. The field itself is kept, so getText still answers afterwards.
    if (auto root = platform::Lib::current(); root && root->getChildIndex(field) != -1) root->removeChild(field);
}

void InputBox::_removeRegardless() { _remove(); }

std::string InputBox::getText() const { return field ? field->text : initialText; }

// Text set before _init is stored as given and filtered when the field is made.
void InputBox::setText(const std::string& text) {
    if (field) field->text = allowed(text);
    else initialText = text;
}

// Both sizes are 0 until _init, whatever size was asked for at creation.
double InputBox::getWidth() const { return field ? field->width() : 0; }
double InputBox::getHeight() const { return field ? field->height() : 0; }

CORE_FIELDS(InputBox, editable, textColor, initialText, maxChars, restrictChars, creationWidth, creationHeight,
            backgroundColor, textSize, displayAsPassword, multiline)

}  // namespace qor::templates
