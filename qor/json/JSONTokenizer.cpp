#include "qor/json/JSONTokenizer.h"

#include <algorithm>
#include <charconv>
#include <clocale>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <locale.h>

#include "core/Number.h"
#include "core/Text.h"
#include "qor/json/JSONParseError.h"

namespace qor::json {

namespace {

// Numbers always use "." whatever locale the process runs in. from_chars reads the text
// the tokenizer has checked; one out of a double's range goes through strtod, which gives
// the infinity or the zero it stands for.
double parseNumberText(std::string_view text) {
    double value = 0;
    if (std::from_chars(text.data(), text.data() + text.size(), value).ec == std::errc()) return value;
    static locale_t c = newlocale(LC_ALL_MASK, "C", locale_t(0));
    return strtod_l(std::string(text).c_str(), nullptr, c);
}

// The value of a punctuation token, its character as text, made once: every token of
// that kind takes a copy, which fits in the text's own room.
const core::Dynamic& punctuationText(JSONTokenType type) {
    static_assert(static_cast<int>(JSONTokenType::tCOMMA) == 1 && static_cast<int>(JSONTokenType::tCOLON) == 6);
    static const core::Dynamic texts[] = {{}, ",", "{", "}", "[", "]", ":"};
    return texts[static_cast<std::size_t>(type)];
}

// Positions are 32-bit, so a text longer than this cannot be read with exact positions.
constexpr std::size_t kLongestInput = std::numeric_limits<int>::max() / 2;

}  // namespace

std::shared_ptr<JSONTokenizer> JSONTokenizer::create(std::string text, bool strict) {
    auto t = std::make_shared<JSONTokenizer>();
    t->construct(std::move(text), strict);
    return t;
}

void JSONTokenizer::construct(std::string text, bool strictMode) {
    jsonString = std::move(text);
    strict = strictMode;
    loc = 0;
    if (jsonString.size() > kLongestInput) parseError("Input too long");
    advance();
}

void JSONTokenizer::advance() {
    c_ = static_cast<std::size_t>(loc) < jsonString.size() ? static_cast<unsigned char>(jsonString[loc]) : -1;
    ++loc;
}

std::string JSONTokenizer::nextChar() {
    advance();
    return ch();
}

std::string JSONTokenizer::ch() const { return c_ < 0 ? std::string() : std::string(1, static_cast<char>(c_)); }

bool JSONTokenizer::isHexDigit(int c) {
    return isDigit(c) || (c >= 'A' && c <= 'F') || (c >= 'a' && c <= 'f');
}

void JSONTokenizer::parseError(const std::string& message) const { throw JSONParseError(message, loc, jsonString); }

int JSONTokenizer::hexValToInt(std::string_view digits) {
    std::uint32_t value = 0;
    for (char d : digits) {
        value <<= 4;
        if (d >= '1' && d <= '9') value += static_cast<std::uint32_t>(d - '0');
        else if (d >= 'A' && d <= 'F') value += static_cast<std::uint32_t>(d - 'A' + 10);
        else if (d >= 'a' && d <= 'f') value += static_cast<std::uint32_t>(d - 'a' + 10);
    }
    return static_cast<int>(value);
}

void JSONTokenizer::skipWhite() {
    while (isWhiteSpace(c_)) advance();
}

void JSONTokenizer::skipComments() {
    if (c_ != '/') return;
    advance();
    if (c_ == '/') {
        do advance();
        while (c_ != '\n' && c_ >= 0);
        advance();
    } else if (c_ == '*') {
        advance();
        for (;;) {
            if (c_ == '*') {
                advance();
                if (c_ == '/') {
                    advance();
                    break;
                }
            } else {
                advance();
            }
            if (c_ < 0) parseError("Multi-line comment not closed");
        }
    } else {
        parseError("Unexpected " + ch() + " encountered (expecting '/' or '*' )");
    }
}

void JSONTokenizer::skipIgnored() {
    for (;;) {
        skipWhite();
        if (c_ != '/') return;
        // Saves and texts from outside are JSON proper; comments are for hand-written text.
        if (strict) parseError("Unexpected / encountered (comments are not allowed)");
        skipComments();
    }
}

std::optional<JSONToken> JSONTokenizer::getNextToken() {
    JSONToken token;
    if (!nextTokenInto(token)) return std::nullopt;
    return token;
}

// The decoder reads every token into the same record: a value of the kind the record
// already holds is assigned in place, with no token built, moved and dropped per call.
bool JSONTokenizer::nextTokenInto(JSONToken& token) {
    skipIgnored();
    using T = JSONTokenType;
    T punctuation = T::tUNKNOWN;
    switch (c_) {
        case '{': punctuation = T::tLEFT_BRACE; break;
        case '}': punctuation = T::tRIGHT_BRACE; break;
        case '[': punctuation = T::tLEFT_BRACKET; break;
        case ']': punctuation = T::tRIGHT_BRACKET; break;
        case ',': punctuation = T::tCOMMA; break;
        case ':': punctuation = T::tCOLON; break;
        case 't': readWord(token, T::tTRUE, "true", "", "true"); return true;
        case 'f': readWord(token, T::tFALSE, "false", "", "false"); return true;
        case 'n': readWord(token, T::tNULL, "null", "", "null"); return true;
        case 'N': readWord(token, T::tNAN, "NAN", "NaN", "nan"); return true;
        case '"': {
            std::string text;
            readString(text);
            token.type = T::tSTRING;
            token.value = std::move(text);
            return true;
        }
        case -1: return false;
        default:
            if (c_ == '-' || isDigit(c_)) {
                readNumber(token);
                return true;
            }
            parseError("Unexpected " + ch() + " encountered");
    }
    token.type = punctuation;
    token.value = punctuationText(punctuation);
    advance();
    return true;
}

bool JSONTokenizer::readNameInto(std::string& text) {
    skipIgnored();
    if (c_ != '"') return false;
    text.clear();
    readString(text);
    return true;
}

void JSONTokenizer::readWord(JSONToken& token, JSONTokenType type, std::string_view word,
                             std::string_view alternative, const char* expecting) {
    // The word is matched where it lies in the text; only a misspelt one is copied out,
    // for the message.
    const std::string_view here = std::string_view(jsonString).substr(static_cast<std::size_t>(loc) - 1, word.size());
    if (here == word || (!alternative.empty() && here == alternative)) {
        loc += static_cast<int>(word.size()) - 1;
    } else {
        std::string read = ch();
        for (std::size_t i = 1; i < word.size(); ++i) read += nextChar();
        parseError(std::string("Expecting '") + expecting + "' but found " + read);
    }
    advance();
    token.type = type;
    switch (type) {
        case JSONTokenType::tTRUE: token.value = true; break;
        case JSONTokenType::tFALSE: token.value = false; break;
        case JSONTokenType::tNAN: token.value = std::numeric_limits<double>::quiet_NaN(); break;
        default: token.value = core::Dynamic();
    }
}

// Appends the quoted text at the current byte, its escapes resolved, to `result`.
void JSONTokenizer::readString(std::string& result) {
    advance();
    while (c_ != '"' && c_ >= 0) {
        if (c_ != '\\') {
            // A text that breaks a line or holds a raw control byte was not written by a JSON
            // writer: strict mode takes only its escaped form.
            if (strict && c_ < 0x20) parseError("Unescaped control character in string");
            // A run of plain bytes goes in at once, up to the next quote or backslash (or, in
            // strict mode, control byte).
            const std::size_t start = static_cast<std::size_t>(loc) - 1;
            std::size_t end = start;
            while (end < jsonString.size() && jsonString[end] != '"' && jsonString[end] != '\\' &&
                   !(strict && static_cast<unsigned char>(jsonString[end]) < 0x20))
                ++end;
            result.append(jsonString, start, end - start);
            loc = static_cast<int>(end);
            advance();
            continue;
        }
        advance();
        switch (c_) {
            case '"': case '/': case '\\': result += static_cast<char>(c_); break;
            case 'b': result += '\b'; break;
            case 'f': result += '\f'; break;
            case 'n': result += '\n'; break;
            case 'r': result += '\r'; break;
            case 't': result += '\t'; break;
            case 'u': appendUnicodeEscape(result); break;
            default:
                if (strict && c_ >= 0) parseError("Unknown escape \\" + ch() + " in string");
                // Outside strict mode an unknown escape keeps both the backslash and the
                // character: texts written by hand (paths with backslashes) read as typed.
                result += '\\';
                if (c_ >= 0) result += static_cast<char>(c_);
        }
        advance();
    }
    if (c_ < 0) parseError("Unterminated string literal");
    advance();
}

unsigned JSONTokenizer::readHexEscapeDigits() {
    std::string_view digits(jsonString.data() + loc, std::min<std::size_t>(4, jsonString.size() - loc));
    for (int i = 0; i < 4; ++i) {
        advance();
        if (!isHexDigit(c_)) parseError(" Excepted a hex digit, but found: " + ch());
    }
    return static_cast<unsigned>(hexValToInt(digits));
}

std::optional<unsigned> JSONTokenizer::peekLowSurrogateEscape() const {
    const auto at = static_cast<std::size_t>(loc);
    if (jsonString.size() < at + 6 || jsonString[at] != '\\' || jsonString[at + 1] != 'u') return std::nullopt;
    const std::string_view digits(jsonString.data() + at + 2, 4);
    for (char d : digits) {
        if (!isHexDigit(static_cast<unsigned char>(d))) return std::nullopt;
    }
    const auto code = static_cast<unsigned>(hexValToInt(digits));
    if (code < 0xDC00 || code > 0xDFFF) return std::nullopt;
    return code;
}

void JSONTokenizer::appendUnicodeEscape(std::string& result) {
    unsigned code = readHexEscapeDigits();
    constexpr unsigned kReplacement = 0xFFFD;
    if (code >= 0xD800 && code <= 0xDBFF) {
        // A character beyond the first 65536 is written as two escapes, high half then low.
        if (const auto low = peekLowSurrogateEscape()) {
            loc += 5;  // onto the last digit of the second escape
            advance();
            code = 0x10000 + ((code - 0xD800) << 10) + (*low - 0xDC00);
        } else {
            code = kReplacement;
        }
    } else if (code >= 0xDC00 && code <= 0xDFFF) {
        // A half without its partner names no character and has no UTF-8 form.
        code = kReplacement;
    }
    core::appendUtf8(result, code);
}

void JSONTokenizer::skipDigits() {
    while (isDigit(c_)) advance();
}

// A number is checked where it lies and read from the text itself; only the hexadecimal
// form, rewritten in decimal, needs a text of its own.
void JSONTokenizer::readNumber(JSONToken& token) {
    const auto start = static_cast<std::size_t>(loc) - 1;
    std::string hexadecimal;
    if (c_ == '-') advance();
    if (!isDigit(c_)) parseError("Expecting a digit");
    if (c_ == '0') {
        advance();
        if (isDigit(c_)) parseError("A digit cannot immediately follow 0");
        if (!strict && c_ == 'x') {
            advance();
            if (!isHexDigit(c_)) parseError("Number in hex format require at least one hex digit after \"0x\"");
            while (isHexDigit(c_)) advance();
            // The sign and the "0x" count as zero digits: the sign is lost, as saved files expect.
            const auto digits = std::string_view(jsonString).substr(start, static_cast<std::size_t>(loc) - 1 - start);
            hexadecimal = std::to_string(hexValToInt(digits));
        }
    } else {
        skipDigits();
    }
    const auto whole = static_cast<std::size_t>(loc) - 1;
    if (c_ == '.') {
        advance();
        if (!isDigit(c_)) parseError("Expecting a digit");
        skipDigits();
    }
    if (c_ == 'e' || c_ == 'E') {
        advance();
        if (c_ == '+' || c_ == '-') advance();
        if (!isDigit(c_)) parseError("Scientific notation number needs exponent value");
        skipDigits();
    }
    const auto end = static_cast<std::size_t>(loc) - 1;
    std::string_view text = std::string_view(jsonString).substr(start, end - start);
    if (!hexadecimal.empty()) {
        hexadecimal.append(jsonString, whole, end - whole);
        text = hexadecimal;
    }
    double value = parseNumberText(text);
    if (!std::isfinite(value)) parseError("Number " + core::numberToText(value) + " is not valid!");
    token.type = JSONTokenType::tNUMBER;
    token.value = value;
}

CORE_REGISTER(JSONTokenizer) {
    b.field("jsonString", &JSONTokenizer::jsonString);
    b.field("loc", &JSONTokenizer::loc);
    b.field("strict", &JSONTokenizer::strict);
    b.property("ch", +[](const JSONTokenizer& t) { return t.ch(); }, nullptr);
}

}  // namespace qor::json
