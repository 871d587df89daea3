#pragma once
// Numbers, money, tick counts and long texts turned into what the panels show: roman
// numerals, grouped integers, "m:ss" countdowns, sentence lists, and lines wrapped by a
// character budget or by the pixel width of the bitmap font the text is drawn in. In game
// texts "<n>" forces a line break. Texts are byte strings; only ASCII letters change case.

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "core/Object.h"

namespace qor::tools {

class HumanReadable : public core::Object {
public:
    CORE_CLASS(HumanReadable, "qor.tools.HumanReadable", core::Object)

    static std::string romanNumeral(int n);
    static std::string centsToMoney(int cents);
    // Wraps at a budget of 3 weight units per character (lower case weighs 3, the rest 4);
    // with a fixed line count F > 0 the list starts with F entries and wrapping stops at F.
    static std::vector<std::string> splitIntoLines(std::string_view text, std::string_view separator, int lineLength,
                                                   int fixedLines = -1);
    // Wraps at 95 % of the width, measured in the current font (ImageManager::curFont; the
    // default font when that is not loaded). Empty words are dropped.
    static std::vector<std::string> splitIntoPixelLines(std::string_view text, std::string_view separator, int width,
                                                        int size = 12);
    static int wordWeight(std::string_view word);
    // The width in the current font, cached by text and size.
    static int wordPixelWeight(const std::string& text, int size);
    static std::string firstUpper(std::string_view text);
    static std::string upperAfterSpace(std::string_view text);
    // The sign stays in front of the digits: -1234567 gives "-1,234,567" and a padded -7
    // gives "-007".
    static std::string formatInteger(int n);
    // An amount of money as the game shows it: "$1,234" ("$-50" for a debt).
    static std::string formatMoney(int n);
    static std::string padInteger(int n, int digits = 8);
    // Cuts (never rounds) the fraction of the number's text to that many characters.
    static std::string truncateFloat(double value, int decimals = 2);
    static std::string combineSentences(const std::vector<std::string>& parts, bool fullStop = true);
    static std::string timeSecondsFromTicks(int ticks);
    static std::string timeFromTicks(int ticks);
    static std::string stripInteger(std::string_view text);
    static int parseInteger(std::string_view text);

    // Measured widths by text and size ("text_size"), kept for the whole run. Not keyed by
    // font: the panels wrap in one face at a time.
    static std::unordered_map<std::string, int>& sizeCache();
    static void resetSizeCache();  // for tests

private:
    static std::string replaceLineMarks(std::string_view text);
    static std::vector<std::string> splitAt(std::string_view text, std::string_view separator);
};

}  // namespace qor::tools
