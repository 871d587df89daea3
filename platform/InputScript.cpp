/*
 * Turns the text of a script into entries sorted by tick. parse() cuts each line at its comment,
 * splits it into words and hands them to makeEvent(), whose helpers check the arguments. They
 * throw a LineError that knows nothing of its place, and parse() throws it on with the line number
 * added. One bad line ends the whole parse, so no partial script is returned.
 */
#include "platform/InputScript.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace platform {

namespace {

// A type of its own, so that parse() catches only complaints about a line's words and lets other
// failures, such as running out of memory, pass unchanged.
class LineError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// from_chars stops at the first character it cannot use, so "12x" would pass as 12 if the end were
// not compared too. A number too large for an int comes back as an error in ec.
int toInt(const std::string& token, const char* what, int low, int high) {
    int v = 0;
    auto [end, ec] = std::from_chars(token.data(), token.data() + token.size(), v);
    if (ec != std::errc() || end != token.data() + token.size() || v < low || v > high)
        throw LineError(std::string(what) + " must be a whole number from " + std::to_string(low) + " to " +
                        std::to_string(high) + ", not \"" + token + "\"");
    return v;
}

double toCoordinate(const std::string& token) {
    double v = 0;
    auto [end, ec] = std::from_chars(token.data(), token.data() + token.size(), v);
    // from_chars also reads "inf" and "nan", hence the isfinite test. Negative positions and
    // fractions are accepted.
    if (ec != std::errc() || end != token.data() + token.size() || !std::isfinite(v) || std::fabs(v) > 1e6)
        throw LineError("a position must be a number of pixels, not \"" + token + "\"");
    return v;
}

// The tick and the event's name come before the n arguments: "5 mousedown 10 20" has n = 2 and
// four words.
void expectArgs(const std::vector<std::string>& t, std::size_t n, const std::string& usage) {
    if (t.size() != n + 2) throw LineError("expected \"TICK " + usage + "\"");
}

// A picture's name becomes a file name in the shot folder: letters, digits, "-" and "_" only,
// so a script cannot write outside that folder.
std::string shotName(const std::string& token) {
    const bool plain = !token.empty() && token.size() <= 64 && std::all_of(token.begin(), token.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '_';
    });
    if (!plain) throw LineError("a shot's name is 1 to 64 letters, digits, \"-\" or \"_\", not \"" + token + "\"");
    return token;
}

// Needs at least two words, the tick and the name; parse() checks that first.
Event makeEvent(const std::vector<std::string>& t) {
    const std::string& name = t[1];
    Event e;
    if (name == "keydown" || name == "keyup") {
        expectArgs(t, 1, name + " CODE");
        e.type = name == "keydown" ? Event::KEY_DOWN : Event::KEY_UP;
        e.keyCode = toInt(t[2], "a key code", 0, 1023);
    } else if (name == "mousedown" || name == "mouseup" || name == "mousemove") {
        expectArgs(t, 2, name + " X Y");
        e.type = name == "mousedown" ? Event::MOUSE_DOWN : name == "mouseup" ? Event::MOUSE_UP : Event::MOUSE_MOVE;
        e.localX = toCoordinate(t[2]);
        e.localY = toCoordinate(t[3]);
        e.buttonDown = name == "mousedown";
    } else if (name == "wheel") {
        expectArgs(t, 1, "wheel DELTA");
        e.type = Event::MOUSE_WHEEL;
        e.delta = toInt(t[2], "a wheel delta", -1000, 1000);
    } else if (name == "text") {
        expectArgs(t, 1, "text WORD");
        e.type = InputScript::TEXT_INPUT;
        // Words are split at white space, so the text holds no spaces; a second word is refused by
        // expectArgs().
        e.text = t[2];
    } else if (name == "shot") {
        expectArgs(t, 1, "shot NAME");
        e.type = InputScript::SHOT;
        e.text = shotName(t[2]);
    } else {
        throw LineError("unknown event \"" + name +
                        "\" (keydown, keyup, mousedown, mouseup, mousemove, wheel, text or shot)");
    }
    return e;
}

}  // namespace

InputScript InputScript::parse(const std::string& text) {
    InputScript script;
    std::istringstream in(text);
    std::string line;
    int number = 0;
    while (std::getline(in, line)) {
        ++number;
        // Without a "#", find() gives npos and the whole line is kept. A carriage return at its
        // end is white space to the split below.
        line = line.substr(0, line.find('#'));
        std::istringstream words(line);
        std::vector<std::string> tokens;
        for (std::string w; words >> w;) tokens.push_back(w);
        if (tokens.empty()) continue;
        try {
            if (tokens.size() < 2) throw LineError("expected \"TICK EVENT ARGS\"");
            const int tick = toInt(tokens[0], "the tick", 1, 1000000000);
            script.entries_.push_back(Entry{tick, number, makeEvent(tokens)});
        } catch (const LineError& e) {
            throw std::runtime_error("input script line " + std::to_string(number) + ": " + e.what());
        }
    }
    // The lines may stand in any order of ticks. The sort must be stable, or entries of equal tick
    // could change places.
    std::stable_sort(script.entries_.begin(), script.entries_.end(),
                     [](const Entry& a, const Entry& b) { return a.tick < b.tick; });
    return script;
}

InputScript InputScript::load(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::runtime_error("cannot read the input script " + path);
    std::ostringstream text;
    text << in.rdbuf();
    return parse(text.str());
}

}  // namespace platform
