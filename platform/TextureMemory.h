#pragma once
// The memory of a page's texture, made ready on a worker thread beside the page's decoding.
// A renderer that draws in software keeps a texture as pixels in memory of its own, which it
// asks for and clears as the texture is made. Memory new to the program costs on its first
// write (on a virtual machine some milliseconds a megabyte): on the game's thread that was a
// whole page's worth inside one tick. A block written once on the worker, handed to the
// renderer when it asks for the texture's pixels, leaves it only the clearing of memory it
// already has.
//
// Every large block SDL asks for goes through here too: mapped in one call as it is handed out
// rather than a page at a time as it is first written.

#include <cstddef>
#include <memory>

struct SDL_Renderer;
struct SDL_Texture;

namespace platform {

class TextureMemory {
public:
    ~TextureMemory();
    TextureMemory(const TextureMemory&) = delete;
    TextureMemory& operator=(const TextureMemory&) = delete;

    // Whether textures are worth making ready: the renderer draws in software. Asked on the
    // game's thread; false without a renderer.
    static bool wanted();
    // A block for the texture of a picture of that size (ARGB, 4 bytes a pixel), every page of
    // it written once. Any thread; null when the memory is refused.
    static std::unique_ptr<TextureMemory> prepare(int width, int height);
    // SDL_CreateTexture of a static ARGB texture, its pixels put in `ready` when the renderer
    // asks for a block of that size (a software renderer does, once); otherwise, or without a
    // block, the renderer's own memory. The block is the texture's from then on, or freed.
    static SDL_Texture* createTexture(SDL_Renderer* renderer, int width, int height,
                                      std::unique_ptr<TextureMemory> ready);
    // The block, when a request of that many bytes is the texture's pixels: no more than the
    // block and no less than the pixels. Null otherwise, or once given; the block is then the
    // asker's, freed by std::free (SDL's free).
    void* give(std::size_t bytes);

private:
    TextureMemory(void* block, std::size_t bytes) : block_(block), bytes_(bytes) {}

    void* block_;
    std::size_t bytes_;
};

}  // namespace platform
