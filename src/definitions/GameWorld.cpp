#include "definitions/GameWorld.h"

#include <array>

namespace definitions {

namespace {

// The table loaders are filled from static initialisers in other files, so both are made on
// first use; like the classes' own registration they last the whole program.
GameWorld::Finders& gameWorldFinders() {
    static GameWorld::Finders finders;
    return finders;
}

std::array<GameWorld::TableLoader, GameWorld::TABLE_COUNT>& gameWorldTableLoaders() {
    static std::array<GameWorld::TableLoader, GameWorld::TABLE_COUNT> loaders{};
    return loaders;
}

}  // namespace

void GameWorld::install(const Finders& finders) { gameWorldFinders() = finders; }

const GameWorld::Finders& GameWorld::installed() { return gameWorldFinders(); }

GameWorld::Ptr GameWorld::running() {
    const auto find = gameWorldFinders().running;
    return find ? find() : nullptr;
}

GameWorld::Ptr GameWorld::obtain() {
    const auto find = gameWorldFinders().obtain;
    return find ? find() : running();
}

GameWorld::PlayerPtr GameWorld::currentPlayer() {
    const auto world = running();
    return world ? world->playerRecord() : nullptr;
}

int GameWorld::currentTicks() {
    const auto world = running();
    return world ? world->worldTicks() : 0;
}

bool GameWorld::setTableLoader(Table table, TableLoader loader) {
    gameWorldTableLoaders()[table] = loader;
    return true;
}

GameWorld::TableLoader GameWorld::tableLoader(Table table) { return gameWorldTableLoaders()[table]; }

}  // namespace definitions
