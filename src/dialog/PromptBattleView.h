#pragma once
// What the prompts, notices and panels see of a battle they are shown in, and the battle they
// may start. The battle stands above them and gives its view once at start-up (install).
// Without one no scene is a battle and no battle is made.

#include <memory>
#include <string>

#include "core/Installed.h"

namespace definitions::character {
class CharacterDefinition;
}
namespace qor::game {
class Scene;
}

namespace dialog {

class PromptBattleView : public core::Installed<PromptBattleView> {
public:
    using ScenePtr = std::shared_ptr<qor::game::Scene>;
    using Character = std::shared_ptr<definitions::character::CharacterDefinition>;

    PromptBattleView() = default;
    PromptBattleView(const PromptBattleView&) = delete;
    PromptBattleView& operator=(const PromptBattleView&) = delete;
    virtual ~PromptBattleView() = default;

    virtual bool isBattle(const ScenePtr&) const { return false; }
    // The player may flee this battle: any but a quest battle that forbids it.
    virtual bool fleeAllowed(const ScenePtr&) const { return false; }
    // A new battle, which the caller sets up and puts on the stack. It is made before its
    // opponent is known, as its making opens the player's battle record.
    virtual ScenePtr makeBattle() const { return nullptr; }
    // The set-up of a battle made here; on any other scene they do nothing.
    virtual void setEnemy(const ScenePtr& /*battle*/, const Character& /*enemy*/) const {}
    // How the fight came about ("attacking", "beingattacked"...).
    virtual void setContext(const ScenePtr& /*battle*/, const std::string& /*context*/) const {}
    virtual void setQuestBattle(const ScenePtr& /*battle*/, bool /*quest*/) const {}
    // The percent of its total health at which a side ends the fight.
    virtual void setEndHealth(const ScenePtr& /*battle*/, int /*percent*/) const {}
};

}  // namespace dialog
