#pragma once
// A script of timed input for repeatable runs (--input FILE): one event per line,
// "TICK EVENT ARGS", where the event is one of
//   keydown CODE | keyup CODE | mousedown X Y | mouseup X Y | mousemove X Y |
//   wheel DELTA | text WORD | shot NAME
// and "#" starts a comment. Each event reaches the stage just before timer event number
// TICK (counted from 1); events of one tick keep the order of the file. "shot" reaches no
// one: the frame of that tick is drawn and written as NAME.png (see Lib::setShotFolder).

#include <string>
#include <vector>

#include "platform/Event.h"

namespace platform {

class InputScript {
public:
    struct Entry {
        int tick = 0;
        int line = 0;
        Event event;  // "text" becomes an event of type TEXT_INPUT with the word in `text`
    };
    static constexpr const char* TEXT_INPUT = "textInput";
    static constexpr const char* SHOT = "shot";  // `text` holds the picture's name

    // Throws std::runtime_error naming the first bad line ("input script line 3: ...").
    static InputScript parse(const std::string& text);
    static InputScript load(const std::string& path);

    const std::vector<Entry>& entries() const { return entries_; }
    bool empty() const { return entries_.empty(); }

private:
    std::vector<Entry> entries_;
};

}  // namespace platform
