// The floor a windowed frame of the game is judged against: a program that presents one
// picture of the whole window a frame and does nothing else. Its window and renderer are made
// as the game makes its own (platform/Video.cpp: one drawing thread for Mesa's software
// OpenGL, no depth or stencil buffer, an accelerated renderer that draws into textures and
// waits for the display's refresh), and its frames come at the game's rate, 60 a second at
// most. What a frame costs it is what showing a frame costs on this machine at this hour:
// tools/bench-report runs it beside each scene and gives the scene's processor time a frame
// as a multiple of its.
//
//   vellumar_floor [--seconds N] [--width W] [--height H]
//
// prints one line, in the words of the game's --stats: "scene floor frames N settled_frames N
// settled_seconds N settled_cpu_ms_per_frame N settled_frames_per_second N" (its first second
// left out, as the game leaves out each scene's).
#include <SDL.h>
#include <time.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

constexpr double FRAME_MS = 1000.0 / 60;
constexpr double SETTLING_MS = 1000;

struct Options {
    double seconds = 6;
    int width = 1280, height = 800;
};

double cpuMs() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

double nowMs() { return static_cast<double>(SDL_GetPerformanceCounter()) * 1e3 / static_cast<double>(SDL_GetPerformanceFrequency()); }

bool readOptions(int argc, char** argv, Options& options) {
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string name = argv[i];
        char* end = nullptr;
        const double value = std::strtod(argv[i + 1], &end);
        if (end == argv[i + 1] || *end != '\0' || !(value > 0) || value > 100000) {
            std::fprintf(stderr, "vellumar_floor: %s wants a positive number, not \"%s\"\n", name.c_str(), argv[i + 1]);
            return false;
        }
        if (name == "--seconds") options.seconds = value;
        else if (name == "--width") options.width = static_cast<int>(value);
        else if (name == "--height") options.height = static_cast<int>(value);
        else {
            std::fprintf(stderr, "vellumar_floor: no option %s\n", name.c_str());
            return false;
        }
    }
    if (argc % 2 == 0) {
        std::fprintf(stderr, "vellumar_floor: %s wants a value\n", argv[argc - 1]);
        return false;
    }
    return true;
}

// A picture of the window's size with something in every pixel: a copy of it is a copy of a
// whole frame.
SDL_Texture* windowPicture(SDL_Renderer* renderer, int width, int height) {
    std::vector<std::uint32_t> pixels(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)] =
                0xFF000000u | static_cast<std::uint32_t>((x * 7) & 0xFF) << 16 | static_cast<std::uint32_t>((y * 5) & 0xFF) << 8 |
                static_cast<std::uint32_t>((x ^ y) & 0xFF);
    SDL_Texture* texture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, width, height);
    if (texture) SDL_UpdateTexture(texture, nullptr, pixels.data(), width * 4);
    return texture;
}

struct Figures {
    int frames = 0, settledFrames = 0;
    double settledStartMs = -1, settledStartCpuMs = 0, settledMs = 0, settledCpuMs = 0;
};

Figures showFrames(SDL_Renderer* renderer, SDL_Texture* picture, double seconds) {
    Figures f;
    const double start = nowMs();
    double due = start;
    for (;;) {
        SDL_Event event;
        while (SDL_PollEvent(&event))
            if (event.type == SDL_QUIT) return f;
        const double now = nowMs();
        if (now - start >= seconds * 1000) return f;
        if (now < due) {
            SDL_Delay(static_cast<Uint32>(std::max(1.0, due - now)));
            continue;
        }
        // The next frame comes an interval after this one was due, at once after a late one.
        due = std::max(due + FRAME_MS, now);
        SDL_RenderCopy(renderer, picture, nullptr, nullptr);
        SDL_RenderPresent(renderer);
        ++f.frames;
        const double shown = nowMs();
        if (shown - start < SETTLING_MS) continue;
        if (f.settledStartMs < 0) {
            f.settledStartMs = shown, f.settledStartCpuMs = cpuMs();
            continue;
        }
        ++f.settledFrames;
        f.settledMs = shown - f.settledStartMs;
        f.settledCpuMs = cpuMs() - f.settledStartCpuMs;
    }
}

}  // namespace

int main(int argc, char** argv) {
    Options options;
    if (!readOptions(argc, argv, options)) return 2;
    SDL_setenv("LP_NUM_THREADS", "1", 0);
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        std::fprintf(stderr, "vellumar_floor: cannot start the video: %s\n", SDL_GetError());
        return 1;
    }
    SDL_Window* window = SDL_CreateWindow("floor", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options.width,
                                          options.height, SDL_WINDOW_SHOWN);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 0);
    SDL_Renderer* renderer = window ? SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE |
                                                                         SDL_RENDERER_PRESENTVSYNC)
                                    : nullptr;
    SDL_Texture* picture = renderer ? windowPicture(renderer, options.width, options.height) : nullptr;
    int status = 1;
    if (!picture) {
        std::fprintf(stderr, "vellumar_floor: cannot open the window: %s\n", SDL_GetError());
    } else {
        SDL_SetTextureBlendMode(picture, SDL_BLENDMODE_NONE);
        const Figures f = showFrames(renderer, picture, options.seconds);
        const double fps = f.settledMs > 0 ? f.settledFrames * 1000.0 / f.settledMs : 0;
        const double cpu = f.settledFrames > 0 ? f.settledCpuMs / f.settledFrames : 0;
        std::printf("scene floor frames %d settled_frames %d settled_seconds %.2f settled_cpu_ms_per_frame %.2f "
                    "settled_frames_per_second %.1f\n",
                    f.frames, f.settledFrames, f.settledMs / 1000, cpu, fps);
        status = f.settledFrames > 0 ? 0 : 1;
    }
    if (picture) SDL_DestroyTexture(picture);
    if (renderer) SDL_DestroyRenderer(renderer);
    if (window) SDL_DestroyWindow(window);
    SDL_Quit();
    return status;
}
