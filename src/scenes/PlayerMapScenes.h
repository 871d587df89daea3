#pragma once
// The player's record and the scenes: which scene is a galaxy map and of which solar system,
// whether the player's quests run in a scene, calming every ship on a map, the maps (and the
// opening dialog) a game starts on, and the notice that a sabotage aboard has ended. The
// player's record stands below the scenes; install gives it these once at start-up
// (definitions::character::PlayerDefinition::MapActs; init::Main).

namespace scenes {

class PlayerMapScenes {
public:
    static void install();
};

}  // namespace scenes
