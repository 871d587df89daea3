// Cost of the platform's raster: 2,000 textured, tinted 48 by 48 quads drawn in one
// drawTriangles call, headless. Headless, SDL draws on the CPU (its software renderer into
// the off-screen frame): this is the screenshot path, not a windowed frame, which the GPU
// draws. Argument 0: upright quads, as most sprites are; 1: every quad turned (ships, shots).

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdint>
#include <vector>

#include "HeadlessGame.h"
#include "platform/BitmapData.h"
#include "platform/Lib.h"
#include "platform/Sprite.h"

namespace {

void BM_SoftwareRaster2000Quads(benchmark::State& state) {
    bench::HeadlessGame game(
        {.width = 1280, .height = 800, .fonts = bench::Names{}, .sheets = bench::Names{}, .worldMayBuild = false});
    auto sheet = platform::BitmapData::create(256, 256, true, 0xFF8090A0);
    std::vector<double> vertices, uvs;
    std::vector<int> indices;
    std::vector<std::uint32_t> colors;
    constexpr int kQuads = 2000;
    for (int i = 0; i < kQuads; ++i) {
        const double x = (i * 37) % 1240, y = (i * 53) % 760, s = 24;
        const double a = state.range(0) ? i * 0.1 : 0.0, c = std::cos(a) * s, n = std::sin(a) * s;
        for (auto [u, v] : {std::pair{0.0, 0.0}, {1.0, 0.0}, {0.0, 1.0}, {1.0, 1.0}}) {
            const double px = (u - 0.5) * 2, py = (v - 0.5) * 2;
            vertices.push_back(x + 20 + c * px - n * py);
            vertices.push_back(y + 20 + n * px + c * py);
            uvs.push_back(u * 0.25);
            uvs.push_back(v * 0.25);
            colors.push_back(0xFF000000u | static_cast<std::uint32_t>(i * 2654435761u & 0xFFFFFF));
        }
        for (int k : {0, 1, 3, 0, 3, 2}) indices.push_back(4 * i + k);
    }
    const std::vector<double> viewport{0, 0, 1280, 800};
    platform::Graphics& g = platform::Lib::current()->graphics();
    for (auto _ : state) {
        g.clear();
        g.beginBitmapFill(sheet, nullptr, true, false);
        g.drawTriangles(vertices, indices, uvs, platform::Graphics::NONE, colors, 0, viewport);
        g.endFill();
    }
    state.counters["triangles"] = g.triangles();
    state.counters["pixels"] = kQuads * 48.0 * 48.0;
}
BENCHMARK(BM_SoftwareRaster2000Quads)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
