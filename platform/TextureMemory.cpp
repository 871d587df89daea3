#include "platform/TextureMemory.h"

#include <SDL.h>
#if defined(__linux__)
#include <sys/mman.h>
#include <unistd.h>
#endif

#include <cstdint>
#include <cstdlib>

#include "platform/Video.h"

namespace platform {

namespace {

// What SDL asks beyond a surface's pixels, to align them: a few cache lines and a pointer.
constexpr std::size_t ALIGNMENT_SLACK = 256;
// The smallest page of memory a system maps: a byte written this far apart reaches every page.
constexpr std::size_t SMALLEST_PAGE = 4096;

// The block offered to the texture being made on this thread, if any.
thread_local TextureMemory* offered = nullptr;

// Memory fresh from the system is mapped a page at a time as it is first written, each page a
// fault of its own. SDL's large blocks are mapped in one call as they are handed out, which
// spares the faults; the first writes still cost what the machine asks for memory new to it.
constexpr std::size_t MAPPED_AT_ONCE = 256 * 1024;

void* mapAtOnce(void* block, std::size_t bytes) {
#if defined(__linux__) && defined(MADV_POPULATE_WRITE)
    if (!block || bytes < MAPPED_AT_ONCE) return block;
    const auto page = static_cast<std::uintptr_t>(sysconf(_SC_PAGESIZE));
    const auto start = reinterpret_cast<std::uintptr_t>(block);
    const std::uintptr_t first = (start + page - 1) & ~(page - 1), end = (start + bytes) & ~(page - 1);
    // A kernel without the request leaves the pages to be mapped as they are written.
    if (first < end) madvise(reinterpret_cast<void*>(first), end - first, MADV_POPULATE_WRITE);
#else
    (void)bytes;
#endif
    return block;
}

void* sdlMalloc(std::size_t bytes) {
    if (offered)
        if (void* ready = offered->give(bytes)) return ready;
    return mapAtOnce(std::malloc(bytes), bytes);
}
void* sdlCalloc(std::size_t count, std::size_t bytes) { return std::calloc(count, bytes); }
void* sdlRealloc(void* block, std::size_t bytes) { return std::realloc(block, bytes); }
void sdlFree(void* block) { std::free(block); }

// The C library's own functions beside it, so that a block SDL took before stays its to free.
void installSdlMemory() {
    static const bool installed = SDL_SetMemoryFunctions(sdlMalloc, sdlCalloc, sdlRealloc, sdlFree) == 0;
    (void)installed;
}

}  // namespace

TextureMemory::~TextureMemory() { std::free(block_); }

bool TextureMemory::wanted() {
    SDL_Renderer* renderer = Video::renderer();
    SDL_RendererInfo info{};
    return renderer && SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

std::unique_ptr<TextureMemory> TextureMemory::prepare(int width, int height) {
    if (width <= 0 || height <= 0) return nullptr;
    const std::size_t bytes = static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4 + ALIGNMENT_SLACK;
    void* block = std::malloc(bytes);
    if (!block) return nullptr;
    // A byte of each page written here, so that the renderer's clearing finds the pages the
    // program's already. (A clearing here would be made a calloc, which writes nothing.)
    auto* bytesOf = static_cast<volatile unsigned char*>(block);
    for (std::size_t at = 0; at < bytes; at += SMALLEST_PAGE) bytesOf[at] = 0;
    bytesOf[bytes - 1] = 0;  // the block need not start a page: its last may be one more
    return std::unique_ptr<TextureMemory>(new TextureMemory(block, bytes));
}

void* TextureMemory::give(std::size_t bytes) {
    if (!block_ || bytes > bytes_ || bytes + ALIGNMENT_SLACK < bytes_) return nullptr;
    void* block = block_;
    block_ = nullptr;
    return block;
}

SDL_Texture* TextureMemory::createTexture(SDL_Renderer* renderer, int width, int height,
                                          std::unique_ptr<TextureMemory> ready) {
    installSdlMemory();
    offered = ready.get();
    SDL_Texture* texture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, width, height);
    offered = nullptr;
    return texture;
}

}  // namespace platform
