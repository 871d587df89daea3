// soundgen: synthesizes sounds from a recipe and writes each as NAME.ogg.
//
//   soundgen --recipe SOUNDS.txt --out DIR [--only NAME] [--part K/N]
//
// Recipe lines: NAME KIND [key=value ...], KIND one of click, hover, beep, laser,
// explosion, hum, music; see SoundSpec.h for the keys. The game asks for "x.mp3" and
// reads "x.ogg", so a line for the sound "buy.mp3" is named "buy". --part K/N makes only
// the Kth sound of every N (from 0), for N runs side by side.

#include <filesystem>
#include <string>
#include <vector>

#include "AmbientComposer.h"
#include "EffectSynth.h"
#include "Recipe.h"
#include "SoundSpec.h"
#include "ToolCommandLine.h"
#include "ToolError.h"
#include "VorbisWriter.h"
#include "WorkShare.h"

namespace fs = std::filesystem;

namespace {

constexpr int sampleRate = 44100;

int serialFor(const std::string& name) {  // a stable stream serial from the name
    unsigned h = 2166136261u;
    for (unsigned char c : name) h = (h ^ c) * 16777619u;
    return static_cast<int>(h & 0x7fffffff);
}

void makeSound(const RecipeLine& line, const std::string& out) {
    SoundSpec spec = SoundSpec::fromRecipe(line);
    std::vector<float> samples = spec.kind == "music" ? AmbientComposer::render(spec, sampleRate)
                                                      : EffectSynth::render(spec, sampleRate);
    float quality = spec.kind == "music" ? 0.3f : 0.4f;
    VorbisWriter::write((fs::path(out) / (line.name() + ".ogg")).string(), samples, spec.channels, sampleRate,
                        quality, serialFor(line.name()));
}

int run(ToolCommandLine& args) {
    std::string recipe, out, only;
    WorkShare share;
    while (args.next()) {
        if (args.option() == "--recipe") recipe = args.value();
        else if (args.option() == "--out") out = args.value();
        else if (args.option() == "--only") only = args.value();
        else if (args.option() == "--part") share = WorkShare::parse(args.value());
        else args.unknown();
    }
    if (recipe.empty() || out.empty())
        throw ToolError("usage: soundgen --recipe SOUNDS.txt --out DIR [--only NAME] [--part K/N]");
    fs::create_directories(out);
    const std::vector<RecipeLine> lines = Recipe::load(recipe);
    for (std::size_t index = 0; index < lines.size(); ++index)
        if (share.takes(index) && (only.empty() || lines[index].name() == only)) makeSound(lines[index], out);
    return 0;
}

}  // namespace

int main(int argc, char** argv) { return ToolCommandLine::run("soundgen", argc, argv, run); }
