// The program entry: the game's start-up (init::Main) does everything; the first scene is
// the loader, which hands over to the main menu.

#include "init/DownloadableLoader.h"
#include "init/Main.h"

int main(int argc, char** argv) {
    init::Main::returnFreedPages();
    init::Main::firstScene = [] { return init::DownloadableLoader::create(); };
    init::Main::beforeWindow = &init::DownloadableLoader::startEarly;
    return init::Main::run(argc, argv);
}
