/*
 * Turns numbers, tick counts and sentences into display text with static functions that share one
 * piece of state, the cache of measured widths. Both wrapping functions turn line marks into
 * pieces of their own, split at the separator and fill lines greedily, one by letter weights and
 * the other by wordPixelWeight, which goes through the cache. The integer formatters work on the
 * digits without the sign and put the sign back last.
 */
#include "qor/tools/HumanReadable.h"

#include <cstdint>
#include <map>

#include "core/Number.h"
#include "core/StaticReset.h"
#include "core/Text.h"
#include "qor/font/BitmapFont.h"
#include "qor/tools/ImageManager.h"

namespace qor::tools {

namespace {

char upper(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c; }

std::string twoDigits(std::int64_t v) { return std::string(v < 10 ? "0" : "").append(std::to_string(v)); }

// The digits of n without its sign (INT_MIN included).
std::string magnitude(int n) {
    // Widened first, because the negation of INT_MIN does not fit an int.
    std::int64_t v = n;
    return std::to_string(v < 0 ? -v : v);
}

}  // namespace

// 14 gives "X", then "IV". Zero and negative numbers give an empty string.
std::string HumanReadable::romanNumeral(int n) {
    std::string out;
    for (; n >= 10; n -= 10) out += 'X';
    for (; n >= 5; n -= 5) out += 'V';
    if (n == 4) {
        out += "IV";
        n -= 4;
    }
    for (; n > 0; --n) out += 'I';
    return out;
}

std::string HumanReadable::centsToMoney(int cents) { return truncateFloat(cents / 100.0, 2); }

// Works on the text, so 3.149 with 2 decimals gives "3.14", and a shorter fraction is not padded
// with zeros. A count of zero or less drops the dot as well.
std::string HumanReadable::truncateFloat(double value, int decimals) {
    const std::string text = core::numberToText(value);
    const auto dot = text.find('.');
    if (dot == std::string::npos) return text;
    std::string fraction = text.substr(dot + 1, static_cast<std::size_t>(decimals < 0 ? 0 : decimals));
    std::string whole = text.substr(0, dot);
    return fraction.empty() ? whole : whole + "." + fraction;
}

// "Abc" weighs 4 + 3 + 3 = 10. Whatever upper leaves unchanged weighs 4, digits and spaces
// included.
int HumanReadable::wordWeight(std::string_view word) {
    int weight = 0;
    for (char c : word) weight += upper(c) == c ? 4 : 3;
    return weight;
}

// The spaces around the newline matter: split at a space, "a<n>b" becomes "a", "\n" and "b", so
// the break arrives as a piece of its own.
std::string HumanReadable::replaceLineMarks(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        if (text.compare(i, 3, "<n>") == 0) {
            out += " \n ";
            i += 3;
        } else {
            out += text[i++];
        }
    }
    return out;
}

// The returned strings own their characters, so callers may pass the temporary made by
// replaceLineMarks.
std::vector<std::string> HumanReadable::splitAt(std::string_view text, std::string_view separator) {
    const auto pieces = core::split(text, separator);
    return {pieces.begin(), pieces.end()};
}

// With a lineLength of 10 the budget is 30: "hello" weighs 15 and its space 4, and "world" would
// bring the line to 34, so it moves to the next line. Each added line goes together with one step
// of the line index, which keeps the index inside the list.
std::vector<std::string> HumanReadable::splitIntoLines(std::string_view text, std::string_view separator,
                                                       int lineLength, int fixedLines) {
    const auto words = splitAt(replaceLineMarks(text), separator);
    std::vector<std::string> lines(fixedLines > 0 ? static_cast<std::size_t>(fixedLines) : 1);
    std::size_t line = 0;
    int weight = 0;
    const std::int64_t budget = 3 * static_cast<std::int64_t>(lineLength);
    for (std::size_t i = 0; i < words.size(); ++i) {
        // The piece with the newline is not written out; it only starts the next line with a
        // weight of zero.
        if (words[i].find('\n') != std::string::npos) {
            weight = 0;
            lines.emplace_back();
            ++line;
            continue;
        }
        const std::string word(core::trim(words[i]));
        const bool mayWrap = fixedLines == -1 || static_cast<std::int64_t>(line) < fixedLines;
        // The test for a weight above zero leaves an overlong word on the line it starts, instead
        // of putting an empty line before it.
        if (weight > 0 && mayWrap && wordWeight(word) + static_cast<std::int64_t>(weight) > budget) {
            weight = 0;
            lines.emplace_back();
            ++line;
        }
        lines[line] += word;
        weight += wordWeight(word);
        if (i + 1 < words.size()) {
            lines[line] += separator;
            // The separator counts as 4 whatever its length.
            weight += 4;
        }
    }
    return lines;
}

std::vector<std::string> HumanReadable::splitIntoPixelLines(std::string_view text, std::string_view separator,
                                                            int width, int size) {
    const auto font = font::BitmapFont::forName(ImageManager::curFont);
    // The size is corrected by the font's own offset before measuring; without a font it stays as
    // given.
    if (font) size = core::toInt32(static_cast<double>(size) - font->fontSizeOffset);
    width = core::toInt32(width * 0.95);
    const auto words = splitAt(replaceLineMarks(text), separator);
    std::vector<std::string> lines(1);
    for (std::size_t i = 0; i < words.size(); ++i) {
        // The whole line is measured again for each word, trailing separator included, so every
        // new stage of a line becomes a cache entry.
        const int current = wordPixelWeight(lines.back(), size);
        if (words[i].find('\n') != std::string::npos) {
            lines.emplace_back();
            continue;
        }
        const std::string word(core::trim(words[i]));
        if (word.empty()) continue;
        if (current > 0 && static_cast<std::int64_t>(current) + wordPixelWeight(word, size) > width) lines.emplace_back();
        lines.back() += word;
        if (i + 1 < words.size()) lines.back() += separator;
    }
    return lines;
}

// "Play" at size 12 is stored under "Play_12". The first width measured for a key stays until the
// cache is cleared or replaced, even if curFont changes in between.
int HumanReadable::wordPixelWeight(const std::string& text, int size) {
    auto& cache = sizeCache();
    std::string key = text;
    key += '_';
    key += std::to_string(size);
    if (auto it = cache.find(key); it != cache.end()) return it->second;
    const int width = ImageManager::textWidth(text, ImageManager::curFont, size);
    cache.emplace(std::move(key), width);
    return width;
}

std::string HumanReadable::firstUpper(std::string_view text) {
    std::string out(text);
    if (!out.empty()) out[0] = upper(out[0]);
    return out;
}

// The flag starts true, so the first letter is raised too. Only a space sets it again; a tab or a
// hyphen does not.
std::string HumanReadable::upperAfterSpace(std::string_view text) {
    std::string out(text);
    bool next = true;
    for (char& c : out) {
        if (next) c = upper(c);
        next = c == ' ';
    }
    return out;
}

// Builds from the last digit forwards. The check for digits left over keeps 123456 from starting
// with a comma: it gives "123,456".
std::string HumanReadable::formatInteger(int n) {
    const std::string digits = magnitude(n);
    std::string out;
    out.reserve(digits.size() + digits.size() / 3 + 1);
    for (std::size_t taken = 1; taken <= digits.size(); ++taken) {
        out.insert(out.begin(), digits[digits.size() - taken]);
        if (taken % 3 == 0 && taken < digits.size()) out.insert(out.begin(), ',');
    }
    return n < 0 ? "-" + out : out;
}

std::string HumanReadable::formatMoney(int n) {
    std::string out = "$";
    out += formatInteger(n);
    return out;
}

// The sign counts towards the width, so -7 padded to 4 gets two zeros. Numbers longer than the
// width are not cut.
std::string HumanReadable::padInteger(int n, int digits) {
    const std::string sign = n < 0 ? "-" : "";
    std::string text = magnitude(n);
    while (static_cast<int>(sign.size() + text.size()) < digits) text.insert(text.begin(), '0');
    return sign + text;
}

// Empty parts are dropped first, so the joining words depend only on what is printed: "a", "",
// "b", "c" gives "A, b and c." With nothing left, there is no full stop either.
std::string HumanReadable::combineSentences(const std::vector<std::string>& parts, bool fullStop) {
    std::vector<const std::string*> kept;
    for (const auto& p : parts)
        if (!p.empty()) kept.push_back(&p);
    std::string out;
    for (std::size_t i = 0; i < kept.size(); ++i) {
        out += *kept[i];
        if (i + 2 == kept.size()) out += " and ";
        else if (i + 2 < kept.size()) out += ", ";
    }
    if (fullStop && !kept.empty()) out += ".";
    return firstUpper(out);
}

// A second has 100 ticks and a minute 6000: 12345 ticks give "2:03". Negative counts show as zero.
std::string HumanReadable::timeSecondsFromTicks(int ticks) {
    if (ticks < 0) ticks = 0;
    const int minutes = ticks / 6000;
    const int seconds = (ticks / 100) % 60;
    return std::to_string(minutes) + ":" + twoDigits(seconds);
}

// Adds the hundredths: 12345 ticks give "2:03:45". The minutes appear only above 6000 ticks, so
// exactly 6000 gives "60:00".
std::string HumanReadable::timeFromTicks(int ticks) {
    if (ticks < 0) ticks = 0;
    const std::int64_t t = ticks;
    const std::int64_t minutes = (t - t % 6000) / 6000;
    const std::int64_t hundredths = t % 100;
    if (t > 6000) return std::to_string(minutes) + ":" + twoDigits((t % 6000 - hundredths) / 100) + ":" + twoDigits(hundredths);
    return twoDigits((t - hundredths) / 100) + ":" + twoDigits(hundredths);
}

std::string HumanReadable::stripInteger(std::string_view text) {
    std::string out;
    for (char c : text)
        if (c < '0' || c > '9') out += c;
    return out;
}

// Collects the digits and skips everything else, a minus sign included: "-1,234" gives 1234.
// Limiting the value after each digit keeps the 64-bit sum from overflowing, however long the text
// is.
int HumanReadable::parseInteger(std::string_view text) {
    std::int64_t value = 0;
    for (char c : text) {
        if (c < '0' || c > '9') continue;
        value = value * 10 + (c - '0');
        if (value > 2147483647) value = 2147483647;
    }
    return static_cast<int>(value);
}

// Created at the first call, so it is ready even for code that runs during static initialisation.
std::unordered_map<std::string, int>& HumanReadable::sizeCache() {
    static std::unordered_map<std::string, int> cache;
    return cache;
}

void HumanReadable::resetSizeCache() { sizeCache().clear(); }
CORE_RESET(HumanReadable::resetSizeCache);

CORE_REGISTER(HumanReadable) {
    // Read as a sorted copy, because the order of an unordered map is unspecified. Assigning
    // replaces the whole cache.
    b.property(
        "sizeCache",
        +[](const HumanReadable&) {
            auto& cache = HumanReadable::sizeCache();
            std::map<std::string, int> sorted(cache.begin(), cache.end());
            return sorted;
        },
        +[](HumanReadable&, std::map<std::string, int> v) {
            HumanReadable::sizeCache().clear();
            HumanReadable::sizeCache().insert(v.begin(), v.end());
        });
}

}  // namespace qor::tools
