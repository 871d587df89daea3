// vellumar_soak: runs the whole game headless on a seeded stream of random input and prints
// how long it took, what the input did and the memory the process held along the way.
//   vellumar_soak [--seed N] [--ticks N] [--data DIR] [--trace]
// The run has a temporary save folder of its own, removed at the end. Exit status 0 when
// the run passed, 1 with the reason when it did not, 2 on a bad command line.

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <unistd.h>

#include "SoakRun.h"
#include "init/Main.h"

namespace {

void usage() {
    std::fprintf(stderr, "usage: vellumar_soak [--seed N] [--ticks N] [--data DIR] [--trace]\n");
}

// A whole positive number, or -1.
long long number(const std::string& text) {
    if (text.empty() || text.size() > 10 || text.find_first_not_of("0123456789") != std::string::npos) return -1;
    return std::stoll(text);
}

double megabytes(long kb) { return kb / 1024.0; }

void report(const soak::SoakRun::Result& r, std::uint32_t seed) {
    std::printf("seed %u: %d ticks in %.1f s (%.0f ticks a second), %d restart(s) after a Quit\n",
                static_cast<unsigned>(seed), r.ticks, r.seconds, r.seconds > 0 ? r.ticks / r.seconds : 0.0, r.restarts);
    const auto& t = r.tally;
    std::printf("input: %d clicks on targets, %d anywhere, %d drags, %d wheel steps, %d keys, %d waits\n",
                t.targetClicks, t.randomClicks, t.drags, t.wheels, t.keys, t.waits);
    std::printf("scenes:");
    for (const auto& [name, count] : r.scenes) std::printf(" %s %d", name.c_str(), count);
    std::printf("\n");
    std::printf("memory (resident):");
    for (std::size_t i = 0; i < r.memory.size(); ++i)
        std::printf("%s %zu0 %% %.1f MB", i ? "," : "", i + 1, megabytes(r.memory[i].residentKb));
    std::printf("\n");
    const auto at = [&](std::size_t tenth) { return r.memory.size() >= tenth ? megabytes(r.memory[tenth - 1].residentKb) : 0.0; };
    std::printf("memory at 10 %%: %.1f MB, at 50 %%: %.1f MB, at 100 %%: %.1f MB; peak %.1f MB\n", at(1), at(5), at(10),
                megabytes(r.peakKb));
    if (r.peakSeen.residentKb > 0)
        std::printf("the most seen: %.1f MB at tick %d, in %s\n", megabytes(r.peakSeen.residentKb), r.peakSeen.tick,
                    r.peakScene.empty() ? "no scene yet" : r.peakScene.c_str());
    std::printf("save.dat: %s\n", r.saved ? "left behind, and it decodes" : "none left behind");
}

}  // namespace

int main(int argc, char** argv) {
    init::Main::returnFreedPages();
    soak::SoakRun::Options options;
    options.ticks = 1000000;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        const std::string value = i + 1 < argc ? argv[i + 1] : "";
        long long n = 0;
        if (arg == "--seed" && (n = number(value)) >= 0 && n <= 0xFFFFFFFFLL) options.seed = static_cast<std::uint32_t>(n);
        else if (arg == "--ticks" && (n = number(value)) > 0 && n <= 2000000000LL) options.ticks = static_cast<int>(n);
        else if (arg == "--data" && !value.empty()) options.dataDir = value;
        else if (arg == "--trace") {
            options.trace = true;
            continue;
        }
        else {
            std::fprintf(stderr, "vellumar_soak: bad option or value: %s %s\n", arg.c_str(), value.c_str());
            usage();
            return 2;
        }
        ++i;
    }
    namespace fs = std::filesystem;
    const fs::path saves = fs::temp_directory_path() / ("vellumar-soak-" + std::to_string(getpid()));
    fs::create_directories(saves);
    options.saveDir = saves.string();
    const auto result = soak::SoakRun::run(options);
    fs::remove_all(saves);
    report(result, options.seed);
    if (!result.error.empty()) {
        std::printf("soak failed: %s\n", result.error.c_str());
        return 1;
    }
    std::printf("soak passed\n");
    return 0;
}
