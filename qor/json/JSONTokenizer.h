#pragma once
// The lexer of the game's JSON text: walks the input byte by byte, skips white space and
// comments, and hands out one token per call. Strict mode, which reads saves and everything
// from outside, takes JSON proper: no comments, no hexadecimal numbers, no raw control bytes
// in texts and no unknown escapes. Every error found while reading, here or by the decoder,
// is raised as a JSONParseError through parseError, so it carries the position and the
// input.

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "core/Object.h"
#include "qor/json/JSONToken.h"

namespace qor::json {

class JSONTokenizer : public core::Object {
public:
    CORE_CLASS(JSONTokenizer, "qor.json.JSONTokenizer", core::Object)

    static std::shared_ptr<JSONTokenizer> create(std::string text, bool strict);
    void construct(std::string text, bool strict);

    // The next token, or none when the text is used up.
    std::optional<JSONToken> getNextToken();
    // The same, written over `token` in place; false when the text is used up.
    bool nextTokenInto(JSONToken& token);
    // When the next token is a quoted text, reads it over `text` (keeping its room) and
    // says true; otherwise moves nothing but the ignored input before it. A member name
    // read this way needs no token and no text of its own.
    bool readNameInto(std::string& text);
    // Moves one byte on; returns the new current character ("" past the end).
    std::string nextChar();
    [[noreturn]] void parseError(const std::string& message) const;

    static int hexValToInt(std::string_view digits);
    static bool isWhiteSpace(int c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }
    static bool isDigit(int c) { return c >= '0' && c <= '9'; }
    static bool isHexDigit(int c);

    // The current character as text: one byte, or "" once reading has gone past the end.
    std::string ch() const;

    std::string jsonString;
    int loc = 0;  // index of the next byte to read
    bool strict = true;

private:
    void advance();
    void skipIgnored();
    void skipWhite();
    void skipComments();
    void readWord(JSONToken& token, JSONTokenType type, std::string_view word, std::string_view alternative,
                  const char* expecting);
    void readString(std::string& result);
    // After "\u": the code point of the escape, a surrogate pair taken as one character and a
    // lone half as U+FFFD, appended as UTF-8.
    void appendUnicodeEscape(std::string& result);
    unsigned readHexEscapeDigits();
    // The low half of a surrogate pair when the next six bytes are its "\u" escape.
    std::optional<unsigned> peekLowSurrogateEscape() const;
    void readNumber(JSONToken& token);
    void skipDigits();

    int c_ = -1;  // the current byte, -1 past the end
};

}  // namespace qor::json
