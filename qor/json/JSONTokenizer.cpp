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
double parseNumberText(const std::string& text) {
    double value = 0;
    if (std::from_chars(text.data(), text.data() + text.size(), value).ec == std::errc()) return value;
    static locale_t c = newlocale(LC_ALL_MASK, "C", locale_t(0));
    return strtod_l(text.c_str(), nullptr, c);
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
    int before;
    do {
        before = loc;
        skipWhite();
        skipComments();
    } while (loc != before);
}

std::optional<JSONToken> JSONTokenizer::getNextToken() {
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
        case 't': return readWord(T::tTRUE, "true", "", "true");
        case 'f': return readWord(T::tFALSE, "false", "", "false");
        case 'n': return readWord(T::tNULL, "null", "", "null");
        case 'N': return readWord(T::tNAN, "NAN", "NaN", "nan");
        case '"': return readString();
        case -1: return std::nullopt;
        default:
            if (c_ == '-' || isDigit(c_)) return readNumber();
            parseError("Unexpected " + ch() + " encountered");
    }
    JSONToken token(punctuation, ch());
    advance();
    return token;
}

JSONToken JSONTokenizer::readWord(JSONTokenType type, std::string_view word, std::string_view alternative,
                                  const char* expecting) {
    std::string read = ch();
    for (std::size_t i = 1; i < word.size(); ++i) read += nextChar();
    if (read != word && (alternative.empty() || read != alternative))
        parseError(std::string("Expecting '") + expecting + "' but found " + read);
    advance();
    switch (type) {
        case JSONTokenType::tTRUE: return JSONToken(type, true);
        case JSONTokenType::tFALSE: return JSONToken(type, false);
        case JSONTokenType::tNAN: return JSONToken(type, std::numeric_limits<double>::quiet_NaN());
        default: return JSONToken(type);
    }
}

JSONToken JSONTokenizer::readString() {
    std::string result;
    advance();
    while (c_ != '"' && c_ >= 0) {
        if (c_ != '\\') {
            // A run of plain bytes goes in at once, up to the next quote or backslash.
            const std::size_t start = static_cast<std::size_t>(loc) - 1;
            std::size_t end = start;
            while (end < jsonString.size() && jsonString[end] != '"' && jsonString[end] != '\\') ++end;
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
                // An unknown escape keeps both the backslash and the character: texts written
                // by hand (paths with backslashes) read as they were typed.
                result += '\\';
                if (c_ >= 0) result += static_cast<char>(c_);
        }
        advance();
    }
    if (c_ < 0) parseError("Unterminated string literal");
    advance();
    return JSONToken(JSONTokenType::tSTRING, std::move(result));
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

void JSONTokenizer::appendDigits(std::string& buffer) {
    while (isDigit(c_)) {
        buffer += static_cast<char>(c_);
        advance();
    }
}

JSONToken JSONTokenizer::readNumber() {
    std::string buffer;
    if (c_ == '-') {
        buffer += '-';
        advance();
    }
    if (!isDigit(c_)) parseError("Expecting a digit");
    if (c_ == '0') {
        buffer += '0';
        advance();
        if (isDigit(c_)) parseError("A digit cannot immediately follow 0");
        if (!strict && c_ == 'x') {
            buffer += 'x';
            advance();
            if (!isHexDigit(c_)) parseError("Number in hex format require at least one hex digit after \"0x\"");
            while (isHexDigit(c_)) {
                buffer += static_cast<char>(c_);
                advance();
            }
            // The sign and the "0x" count as zero digits: the sign is lost, as saved files expect.
            buffer = std::to_string(hexValToInt(buffer));
        }
    } else {
        appendDigits(buffer);
    }
    if (c_ == '.') {
        buffer += '.';
        advance();
        if (!isDigit(c_)) parseError("Expecting a digit");
        appendDigits(buffer);
    }
    if (c_ == 'e' || c_ == 'E') {
        buffer += 'e';
        advance();
        if (c_ == '+' || c_ == '-') {
            buffer += static_cast<char>(c_);
            advance();
        }
        if (!isDigit(c_)) parseError("Scientific notation number needs exponent value");
        appendDigits(buffer);
    }
    double value = parseNumberText(buffer);
    if (!std::isfinite(value)) parseError("Number " + core::numberToText(value) + " is not valid!");
    return JSONToken(JSONTokenType::tNUMBER, value);
}

CORE_REGISTER(JSONTokenizer) {
    b.field("jsonString", &JSONTokenizer::jsonString);
    b.field("loc", &JSONTokenizer::loc);
    b.field("strict", &JSONTokenizer::strict);
    b.property("ch", +[](const JSONTokenizer& t) { return t.ch(); }, nullptr);
}

}  // namespace qor::json
