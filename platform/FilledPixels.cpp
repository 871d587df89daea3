/*
 * Wraps an OpenGL occlusion query around a frame's draws and adds up what it counts. open() makes
 * the query, begin() and end() bracket a frame, and the count is fetched late, by the next
 * begin(). A query id of 0 switches begin() and end() off.
 */
#include "platform/FilledPixels.h"

#include <SDL.h>

#include <string_view>

namespace platform {

namespace {

// The values of OpenGL's occlusion queries.
constexpr unsigned SAMPLES_PASSED = 0x8914;
constexpr unsigned QUERY_RESULT = 0x8866;

template <class Function> Function queryFunction(const char* name) {
    return reinterpret_cast<Function>(SDL_GL_GetProcAddress(name));
}

}  // namespace

void FilledPixels::open(SDL_Renderer* renderer) {
    close();
    SDL_RendererInfo info{};
    // rfind from position 0 tests only the start of the name, so "opengles2" passes as well as
    // "opengl".
    if (!renderer || SDL_GetRendererInfo(renderer, &info) != 0 || std::string_view(info.name).rfind("opengl", 0) != 0)
        return;
    // The renderer's context is the current one: the functions are asked of it.
    genQueries_ = queryFunction<GenQueries>("glGenQueries");
    deleteQueries_ = queryFunction<DeleteQueries>("glDeleteQueries");
    beginQuery_ = queryFunction<BeginQuery>("glBeginQuery");
    endQuery_ = queryFunction<EndQuery>("glEndQuery");
    getQueryObjectuiv_ = queryFunction<GetQueryObjectuiv>("glGetQueryObjectuiv");
    // Returning here leaves query_ at 0 from close(), so one missing function turns counting off.
    if (!genQueries_ || !deleteQueries_ || !beginQuery_ || !endQuery_ || !getQueryObjectuiv_) return;
    genQueries_(1, &query_);
}

void FilledPixels::close() {
    if (query_ != 0) deleteQueries_(1, &query_);
    query_ = 0;
    pending_ = false;
    total_ = 0;
}

void FilledPixels::collect() {
    if (!pending_) return;
    unsigned count = 0;
    getQueryObjectuiv_(query_, QUERY_RESULT, &count);
    total_ += count;
    pending_ = false;
}

void FilledPixels::begin(SDL_Renderer* renderer) {
    if (query_ == 0) return;
    // The same query serves every frame, so its old count has to be read before it starts anew.
    collect();
    SDL_RenderFlush(renderer);
    beginQuery_(SAMPLES_PASSED, query_);
}

void FilledPixels::end(SDL_Renderer* renderer) {
    if (query_ == 0) return;
    SDL_RenderFlush(renderer);
    endQuery_(SAMPLES_PASSED);
    pending_ = true;
}

}  // namespace platform
