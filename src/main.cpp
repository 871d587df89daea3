// The program entry: the game's start-up (init::Main) does everything.

#include "init/Main.h"

int main(int argc, char** argv) { return init::Main::run(argc, argv); }
