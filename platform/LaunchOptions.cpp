/*
 * Reads the command line from left to right into a LaunchOptions that starts with its default
 * values. An option with a value fetches it through valueOf(), which moves the shared index on,
 * and number() checks the numeric ones. The first mistake throws std::invalid_argument; an option
 * given twice keeps its last value.
 */
#include "platform/LaunchOptions.h"

#include <charconv>
#include <stdexcept>

namespace platform {

namespace {

// Leaves i on the value, so the loop's own step goes past it. The next argument is taken whatever
// it looks like: "--input --headless" makes "--headless" the file name.
std::string valueOf(const std::vector<std::string>& args, std::size_t& i) {
    if (i + 1 >= args.size() || args[i + 1].empty())
        throw std::invalid_argument("option " + args[i] + " needs a value");
    return args[++i];
}

template <class T> T number(const std::string& option, const std::string& text, T low, T high) {
    T v{};
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
    // The whole text must be read, so "10x" is refused. For an unsigned T from_chars takes no
    // minus sign, so "--seed -1" fails instead of wrapping round.
    if (ec != std::errc() || end != text.data() + text.size() || v < low || v > high)
        throw std::invalid_argument("option " + option + " needs a whole number from " + std::to_string(low) +
                                    " to " + std::to_string(high) + ", not \"" + text + "\"");
    return v;
}

}  // namespace

LaunchOptions LaunchOptions::parse(const std::vector<std::string>& args) {
    LaunchOptions o;
    for (std::size_t i = 0; i < args.size(); ++i) {
        // Stays bound to the option, so messages still name it after valueOf() has moved i to the
        // value.
        const std::string& a = args[i];
        if (a == "--headless") o.headless = true;
        else if (a == "--windowed") o.windowed = true;
        else if (a == "--help" || a == "-h") o.help = true;
        else if (a == "--ticks") o.ticks = number<int>(a, valueOf(args, i), 1, 2000000000);
        else if (a == "--seed") o.seed = number<std::uint32_t>(a, valueOf(args, i), 0, 4294967295u);
        else if (a == "--screenshot") {
            o.screenshot = valueOf(args, i);
            // Case matters: "last.PNG" is refused.
            if (!o.screenshot.ends_with(".png"))
                throw std::invalid_argument("option --screenshot needs a file name ending in .png");
        } else if (a == "--input") o.input = valueOf(args, i);
        else if (a == "--data") o.dataDir = valueOf(args, i);
        else if (a == "--save-dir") o.saveDir = valueOf(args, i);
        else if (a == "--stats") o.stats = valueOf(args, i);
        else throw std::invalid_argument("unknown option " + a);
    }
    return o;
}

LaunchOptions LaunchOptions::parse(int argc, const char* const* argv) {
    std::vector<std::string> args;
    // argv[0] is by custom the program's name, so reading starts at 1.
    for (int i = 1; i < argc; ++i) args.emplace_back(argv[i]);
    return parse(args);
}

// This text is kept by hand: an option added to parse() has to be added here too.
std::string LaunchOptions::usage() {
    return "usage: vellumar [options]\n"
           "  --headless             no window and no sound; the clock is virtual (10 ms per timer event)\n"
           "  --ticks N              stop after N ticks\n"
           "  --seed N               seed the random generator, so a run can be repeated\n"
           "  --screenshot FILE.png  write the last frame to FILE.png when the game stops\n"
           "  --input FILE           play a script of timed key and mouse events\n"
           "  --data DIR             the folder of the game's content (default: data/)\n"
           "  --save-dir DIR         where save.dat and the other written files live\n"
           "  --windowed             open a window instead of going full screen\n"
           "  --stats FILE           write the frame figures of the run to FILE when the game stops\n"
           "  --help                 show this text\n";
}

}  // namespace platform
