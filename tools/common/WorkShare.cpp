/*
 * Turns K/N text into a range-checked share.
 */
#include "WorkShare.h"

#include <cstdio>

#include "ToolError.h"

WorkShare WorkShare::parse(const std::string& text) {
    unsigned part = 0, count = 0;
    char end = 0;
    // The final %c catches leftovers: "1/4x" converts three fields, not two.
    if (std::sscanf(text.c_str(), "%u/%u%c", &part, &count, &end) != 2 || count == 0 || part >= count || count > 256)
        throw ToolError("--part takes K/N with 0 <= K < N <= 256, not '" + text + "'");
    WorkShare share;
    share.part_ = part;
    share.count_ = count;
    return share;
}
