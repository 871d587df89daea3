/*
 * Turns a recipe line into a full set of parameters in three layers: the struct's defaults, then
 * the kind's values, then the keys given on the line. Each key is read with the current value as
 * its fallback, so the kind must be applied first. The bounds passed with the keys also protect
 * the synths, which divide by several of these values.
 */
#include "SoundSpec.h"

#include "ToolError.h"

namespace {

// Sets just the fields where a kind departs from the struct's defaults, so changing a default
// there changes each kind that leaves it alone.
void applyKind(SoundSpec& s) {
    if (s.kind == "click") {  // a short tick: a bright ping over a burst of noise
        s.duration = 0.05; s.freq = s.freq2 = 2400; s.noise = 0.45; s.decay = 0.012; s.lowpass = s.lowpass2 = 9000;
        s.highpass = 400; s.volume = 0.7;
    } else if (s.kind == "hover") {  // a soft rising blip
        // The sweep ends at 0.05 s, so the last 0.02 s hold at 1320 Hz.
        s.duration = 0.07; s.freq = 880; s.freq2 = 1320; s.sweep = 0.05; s.decay = 0.025; s.attack = 0.004;
        s.harmonics = 0.2; s.volume = 0.45;
    } else if (s.kind == "beep") {
        s.duration = 0.18; s.wave = "square"; s.freq = s.freq2 = 660; s.lowpass = s.lowpass2 = 3500;
        s.attack = 0.005; s.release = 0.04; s.volume = 0.4;
    } else if (s.kind == "laser") {  // a falling zap
        s.duration = 0.3; s.wave = "saw"; s.freq = 1800; s.freq2 = 180; s.sweep = 0.25; s.decay = 0.12;
        s.vibratoRate = 30; s.vibratoDepth = 0.03; s.lowpass = 9000; s.lowpass2 = 2000; s.volume = 0.55;
    } else if (s.kind == "explosion") {  // a deep rumble that darkens as it fades
        // With noise at 1 the oscillator is mixed out entirely, so freq and wave have no effect
        // unless the recipe lowers noise.
        s.duration = 1.6; s.noise = 1; s.noiseColour = 0.85; s.lowpass = 5000; s.lowpass2 = 250; s.decay = 0.45;
        s.thump = 0.6; s.thumpFreq = 50; s.attack = 0.003; s.release = 0.2; s.volume = 0.9;
    } else if (s.kind == "hum") {  // an engine drone, looped
        // 55 Hz and the 2 Hz tremolo make 110 and 4 whole cycles in 2 s, so the rounding for loops
        // leaves them as they are. Attack and release are 0 to keep the level even across the
        // seam.
        s.duration = 2; s.wave = "saw"; s.freq = s.freq2 = 55; s.harmonics = 0.5; s.noise = 0.15; s.noiseColour = 1;
        s.lowpass = s.lowpass2 = 600; s.tremolo = 0.15; s.tremoloRate = 2; s.attack = 0; s.release = 0; s.loop = true;
        s.volume = 0.5;
    } else if (s.kind == "music") {  // calm ambient loop
        // The 32 s split into four chords of 8 s each.
        s.duration = 32; s.channels = 2; s.loop = true; s.volume = 0.5;
    } else {
        throw ToolError("unknown sound kind '" + s.kind + "' (click, hover, beep, laser, explosion, hum, music)");
    }
}

}  // namespace

SoundSpec SoundSpec::fromRecipe(const RecipeLine& line) {
    SoundSpec s;
    s.kind = line.kind();
    try {
        applyKind(s);
    } catch (const ToolError& e) {
        // Passes the message on through the line, the same way the wave check below reports its
        // error.
        line.fail(e.what());
    }
    s.duration = line.number("duration", s.duration, 0.005, 300);
    s.volume = line.number("volume", s.volume, 0, 1);
    s.channels = line.integer("channels", s.channels, 1, 2);
    s.seed = static_cast<unsigned>(line.integer("seed", static_cast<int>(s.seed), 0, 1 << 30));
    s.wave = line.text("wave", s.wave);
    // Checked here because Oscillator::waveNamed quietly turns an unknown name into a sine.
    if (s.wave != "sine" && s.wave != "square" && s.wave != "saw" && s.wave != "triangle")
        line.fail("wave must be sine, square, saw or triangle");
    // The pitch sweep divides by freq and raises a ratio to a power, so neither end may reach 0.
    s.freq = line.number("freq", s.freq, 1, 20000);
    // Giving freq alone means a steady pitch: a hover with freq 500 stays at 500 instead of rising
    // to the kind's 1320. To keep a sweep, give both keys.
    s.freq2 = line.number("freq2", line.has("freq") && !line.has("freq2") ? s.freq : s.freq2, 1, 20000);
    s.sweep = line.number("sweep", s.sweep, 0.001, 300);
    s.vibratoRate = line.number("vibrato-rate", s.vibratoRate, 0, 200);
    s.vibratoDepth = line.number("vibrato-depth", s.vibratoDepth, 0, 1);
    s.noise = line.number("noise", s.noise, 0, 1);
    s.noiseColour = line.number("noise-colour", s.noiseColour, 0, 1);
    s.lowpass = line.number("lowpass", s.lowpass, 20, 20000);
    // The same rule as for freq2: lowpass alone gives a fixed cutoff, even for a kind that sweeps
    // it.
    s.lowpass2 = line.number("lowpass2", line.has("lowpass") && !line.has("lowpass2") ? s.lowpass : s.lowpass2, 20, 20000);
    s.highpass = line.number("highpass", s.highpass, 1, 20000);
    // Attack and decay may be 0, since the envelope tests each before dividing by it.
    s.attack = line.number("attack", s.attack, 0, 60);
    s.decay = line.number("decay", s.decay, 0, 60);
    s.release = line.number("release", s.release, 0, 60);
    s.thump = line.number("thump", s.thump, 0, 1);
    s.thumpFreq = line.number("thump-freq", s.thumpFreq, 10, 500);
    s.harmonics = line.number("harmonics", s.harmonics, 0, 1);
    s.tremolo = line.number("tremolo", s.tremolo, 0, 1);
    s.tremoloRate = line.number("tremolo-rate", s.tremoloRate, 0, 50);
    s.loop = line.flag("loop", s.loop);
    s.root = line.number("root", s.root, 20, 2000);
    // The composer divides by tempo to get the beat, so the lower bound also limits how long a
    // beat can be: 3 s at 20.
    s.tempo = line.number("tempo", s.tempo, 20, 300);
    s.bells = line.number("bells", s.bells, 0, 1);
    line.finish();
    return s;
}
