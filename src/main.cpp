// The program entry: the game's start-up (init::Main) does everything. Until the front end
// with its loader and main menu stands, the game opens on a stand-in of the loader: it
// loads the pictures, fonts and sounds, builds the world and starts a new captain on the
// galaxy map. Nothing is saved in this way of playing.

#include <memory>
#include <string>
#include <vector>

#include "base/WorldData.h"
#include "definitions/character/PlayerDefinition.h"
#include "init/Main.h"
#include "qor/audio/GameSound.h"
#include "qor/font/BitmapFont.h"
#include "qor/game/Scene.h"
#include "qor/resource/SpriteSheetCollection.h"

namespace {

// The sounds the map plays, loaded before the first of them is asked for.
const char* const kMapSounds[] = {"sting-planetreveal.mp3", "wanted-music.mp3", "galaxy0000.mp3"};

class StandInLoader : public qor::game::Scene {
public:
    void initialise() override {
        qor::resource::SpriteSheetCollection::create();
        const std::vector<std::string> fonts = {"rexlia,8,0,-40,3", "Pixelation,1,0,0,-25"};
        qor::font::BitmapFont::init(&fonts);
        for (const char* sound : kMapSounds) qor::audio::GameSound::get(sound);
        base::WorldData::loadDone = true;
        base::WorldData::getSingleton();
    }

    void _update() override {
        if (started_) return;
        started_ = true;
        definitions::character::PlayerDefinition::create()->runGame();
    }

private:
    bool started_ = false;
};

}  // namespace

int main(int argc, char** argv) {
    init::Main::firstScene = [] {
        auto loader = std::make_shared<StandInLoader>();
        loader->construct();
        return loader;
    };
    return init::Main::run(argc, argv);
}
