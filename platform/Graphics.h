#pragma once
// The drawing surface of a display object: every call draws at once into the frame (there
// is no retained vector list). The engine draws the whole game through the root display
// object's Graphics: clear at the start of each frame, then batches of textured triangles.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "platform/GraphicsCall.h"
#include "platform/Matrix.h"

namespace platform {

class BitmapData;

class Graphics {
public:
    enum TriangleCulling { NONE = 0, POSITIVE = 1, NEGATIVE = 2 };
    // Blend modes of drawTriangles: 0 draws over with alpha, 9 adds light.
    static constexpr int BLEND_NORMAL = 0;
    static constexpr int BLEND_ADD = 9;

    using Recorder = std::function<void(const GraphicsCall&)>;

    // Starts a new frame: the whole frame goes to the background colour, the fill ends
    // and the counters restart.
    void clear();
    void beginBitmapFill(std::shared_ptr<BitmapData> bitmap, const Matrix* matrix = nullptr, bool repeat = true,
                         bool smooth = false);
    // Triangles of the current bitmap fill. vertices: x, y pairs in frame pixels; indices:
    // three per triangle (empty: the vertices in order); uvs: u, v pairs 0..1, one per
    // vertex; colors: one 0xAABBGGRR per vertex, multiplying the texture (empty: white);
    // viewport: [x, y, width, height] in frame pixels that clips the triangles (empty:
    // the whole frame). A call whose arrays do not agree draws nothing and is traced.
    void drawTriangles(std::span<const double> vertices, std::span<const int> indices = {},
                       std::span<const double> uvs = {}, int culling = NONE,
                       std::span<const std::uint32_t> colors = {}, int blendMode = BLEND_NORMAL,
                       std::span<const double> viewport = {});
    // A rectangle filled with the current bitmap fill: the bitmap's pixels placed through
    // the fill's matrix, repeated when the fill repeats.
    void drawRect(double x, double y, double width, double height);
    void endFill();

    // Since the last clear.
    int drawCalls() const { return drawCalls_; }
    int triangles() const { return triangles_; }
    // Receives every call before it is drawn; an empty recorder stops recording.
    void setRecorder(Recorder recorder) { recorder_ = std::move(recorder); }

private:
    bool prepare(std::span<const double> vertices, std::span<const int> indices, std::span<const double> uvs,
                 std::span<const std::uint32_t> colors, std::span<const double> viewport);
    void cull(std::span<const double> vertices, std::span<const int> indices, int culling);
    bool addRepeats(double u0, double u1, double v0, double v1, const Matrix& m);
    void submit(int blendMode, std::span<const double> viewport, const std::uint32_t* colors);
    void record(GraphicsCall&& call);

    std::shared_ptr<BitmapData> fill_;
    std::optional<Matrix> fillMatrix_;
    bool fillRepeat_ = true;
    bool fillSmooth_ = false;

    // Reused between calls so a warmed-up frame allocates nothing.
    std::vector<float> xy_;
    std::vector<float> uv_;
    std::vector<std::uint32_t> color_;
    std::vector<int> index_;
    int vertexCount_ = 0;
    const int* indexData_ = nullptr;
    int indexCount_ = 0;

    int drawCalls_ = 0;
    int triangles_ = 0;
    Recorder recorder_;
};

}  // namespace platform
