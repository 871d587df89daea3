#include "qor/Engine.h"

#include "core/PlainRandom.h"
#include "qor/Config.h"
#include "qor/FaderBlackout.h"
#include "qor/InputManager.h"
#include "qor/Machine.h"
#include "qor/audio/AudioScene.h"
#include "qor/audio/Channel.h"
#include "qor/audio/GameSound.h"
#include "qor/display/ParticleDefinition.h"
#include "qor/flash/display/ScreenEntity.h"
#include "qor/flash/display/Sprite.h"
#include "qor/font/BitmapFont.h"
#include "qor/game/Entity.h"
#include "qor/game/EntityGUIHelper.h"
#include "qor/game/Scene.h"
#include "qor/livestore/NativeStore.h"
#include "qor/plugins/Draggable.h"
#include "qor/resource/FilePackage.h"
#include "qor/resource/ResourceStreaming.h"
#include "qor/resource/Resources.h"
#include "qor/resource/SpriteSheetCollection.h"
#include "qor/tools/CollisionPolyLoader.h"
#include "qor/tools/EntitySnapshot.h"
#include "qor/tools/HumanReadable.h"
#include "qor/tools/ImageManager.h"
#include "qor/tools/Performance.h"
#include "qor/tools/Point.h"
#include "qor/tools/Random.h"
#include "qor/tools/ScreenRotation.h"
#include "qor/tools/SplitTest.h"

namespace qor {

void Engine::reset() {
    // The scenes first: releasing them lets go of most of what the registries below hold.
    Machine::reset();
    // The configuration next, as some of the resets below read it.
    Config::reset();

    audio::Channel::reset();
    audio::GameSound::reset();
    audio::AudioScene::reset();

    game::Scene::reset();
    game::Entity::reset();
    game::EntityGUIHelper::reset();
    InputManager::reset();
    FaderBlackout::reset();
    plugins::Draggable::reset();

    flash::display::Sprite::resetAll();
    flash::display::ScreenEntity::reset();
    display::ParticleDefinition::reset();
    font::BitmapFont::reset();

    resource::ResourceStreaming::reset();
    resource::FilePackage::reset();
    resource::SpriteSheetCollection::reset();
    resource::Resources::reset();

    tools::ImageManager::reset();
    tools::HumanReadable::resetSizeCache();
    tools::CollisionPolyLoader::reset();
    tools::EntitySnapshot::reset();
    tools::Point::reset();
    tools::Performance::reset();
    tools::Random::reset();
    tools::ScreenRotation::reset();
    tools::SplitTest::reset();
    livestore::NativeStore::reset();
    // The engine's random draws come from here: no script or seed of an earlier run stays.
    core::PlainRandom::reset();
}

}  // namespace qor
