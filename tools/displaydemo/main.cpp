// The display check: the game's start-up with the display demo as its first scene.
//   displaydemo --headless --ticks 120 --input tools/displaydemo/press.txt --screenshot out.png

#include "DisplayDemoScene.h"
#include "init/Main.h"

int main(int argc, char** argv) {
    init::Main::firstScene = [] { return tools::DisplayDemoScene::create(); };
    return init::Main::run(argc, argv);
}
