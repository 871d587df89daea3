// The program entry: the game's start-up (init::Main) does everything. Until the loader
// and the main menu exist, the game opens on the engine demo scene.

#include "init/Main.h"
#include "scenes/EngineDemoScene.h"

int main(int argc, char** argv) {
    init::Main::firstScene = [] { return scenes::EngineDemoScene::create(); };
    return init::Main::run(argc, argv);
}
