// The program entry: the game's start-up (init::Main) does everything; the first scene is
// the loader, which hands over to the main menu.

#include <cstdlib>  // names the C library, so that a glibc build includes its allocator's options
#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include "init/DownloadableLoader.h"
#include "init/Main.h"

int main(int argc, char** argv) {
#if defined(__GLIBC__)
    // Decoded picture pages (a few hundred kilobytes to several megabytes each) come and go
    // with every scene. A fixed threshold keeps each in memory of its own that goes back to
    // the system when the page is let go; left to itself, the allocator raises the threshold
    // after the first large free and keeps later pages' memory in the heap once they go.
    mallopt(M_MMAP_THRESHOLD, 256 * 1024);
#endif
    init::Main::firstScene = [] { return init::DownloadableLoader::create(); };
    return init::Main::run(argc, argv);
}
