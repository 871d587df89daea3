#pragma once
// One stage of a quest, and the base of the stage kinds. A quest holds its stages in order
// and updates the current one every tick on the map and in port; when the stage reports
// done the quest pays the stage's payment, plays its end dialog and moves on. The base
// carries what every kind shares (texts, dialogs, payment, branch marks, the done flag and
// its delayed variant, the markers that guide the player), the queries the bar, the port,
// the pods and the battle put to the current stage, and the rules of planet numbers.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/Object.h"
#include "definitions/quest/StepWait.h"

namespace definitions::character {
class CharacterDefinition;
class PlayerDefinition;
}  // namespace definitions::character
namespace qor::data {
class DataNode;
}
namespace qor::game {
class Entity;
class Scene;
}  // namespace qor::game

namespace definitions::quest {

class BarPerson;
class QuestDefinition;
class QuestScenes;

class QuestStage : public core::Object {
public:
    CORE_CLASS(QuestStage, "definitions.quest.QuestStage", core::Object)

    using Ptr = std::shared_ptr<QuestStage>;
    using EntityPtr = std::shared_ptr<qor::game::Entity>;
    // What a stage marks belongs to a scene. The marks are weak: a marked bar row or ship can
    // hold this stage's quest, and a strong mark would keep both alive after the scene ends.
    using EntityRef = std::weak_ptr<qor::game::Entity>;
    using SceneRef = std::weak_ptr<qor::game::Scene>;
    using Markers = std::shared_ptr<std::vector<EntityRef>>;
    using People = std::vector<std::shared_ptr<definitions::quest::BarPerson>>;
    using Planet = EntityPtr;  // a planet's icon on the running map

    // The ticks a port runs after landing before a stage acts on it.
    static constexpr int DOCKED_TICKS = 200;

    EntityRef markerEntity;  // the one thing to point at, or none
    Markers markerEntities;  // or several, or none
    bool done = false;
    std::string barText;
    std::string startDialog;
    std::string endDialog;  // the dialog number counted from 1, as text; empty for none
    std::string description;
    std::string setbranch;  // taken over by the quest when the stage becomes current
    std::string isbranch;   // the branch the stage belongs to
    int payment = 0;
    int fullScreenDialog = 0;
    int delayedDone = 0;  // stage updates left before done; 0 when not counting
    std::string dialogFile;
    bool interruptsDialog = false;  // the port asks effectsPlanet whether a quest matter waits
    // The docks the stage pointed at on the last system map it ran on (for a dock in another
    // system, the jump gate towards it); kept through a port, so that the port can tell what
    // the step waits on too. Not saved.
    std::vector<int> pointsAt;

    // Whether the stage's planet is that one: kinds with a whole-number "planet" field.
    virtual bool effectsPlanet(int planet);
    // Whether the running map shows that planet's solar system.
    virtual bool planetInSolarSystem(int planet);
    // The icon of that planet on the running map, or none.
    virtual Planet getPlanet(int planet);
    // Marks the planet on the running system map, or the jump gate towards its system.
    virtual void setMarkerOnPlanet(int planet, bool several = false);
    // What keeps the step from going on, for the captain to read: by default a place it
    // points at that the ship cannot fly to yet.
    virtual StepWait waitsOn(const character::PlayerDefinition& player);
    // Starts the done countdown unless one runs.
    virtual void setDelayedDone(int ticks);
    virtual bool handlePlanetPod(bool mining, int planet);
    virtual std::string overrideText(const std::string& name);
    virtual People getBarPeople(int planet);
    virtual std::shared_ptr<definitions::quest::BarPerson> getBarPerson(int planet);
    virtual void readFrom(const qor::data::DataNode& node);
    virtual std::string getInstructions();
    virtual void update(QuestDefinition& quest);
    virtual void setDone() { done = true; }
    virtual void handleVictory(const std::shared_ptr<character::CharacterDefinition>& enemy);
    // The stage's remaining time as shown to the player; empty when it shows none.
    virtual std::string getTimeDisplay() { return ""; }
    virtual std::shared_ptr<core::Object> getShopShipItem() { return nullptr; }
    virtual void init() {}
    // Whether the stage ends with nothing of its own to tell: no talk, find or dialog says it
    // is done, so the port, where the tracker is not shown, tells it for the stage.
    virtual bool endsUntold() const { return false; }

    // The stage of the kind the node's "mission" names, filled from the node's keys.
    static Ptr loadFrom(const qor::data::DataNode& node, bool planetHack);
    // A planet number as the quest files write it, as the game counts it.
    static int fixPlanetNumber(int number, bool planetHack);
    // The solar system (from 1) of a planet number.
    static int systemOf(int planet);
    // The jump gate of the shown system that leads towards that system.
    static int gateTowards(int shownSystem, int targetSystem);
    // An integer as the quest files write them: "0x" hexadecimal, else leading decimal.
    static int readInt(std::string_view text);
    // The leading whole number of a text (blanks, a sign, digits); 0 when it has none.
    static int leadingInt(std::string_view text);
    // Whether the text is a whole number and nothing else (blanks around it allowed).
    static bool parseWhole(std::string_view text, int& out);
    // The pieces of a comma list (an empty text gives one empty piece).
    static std::vector<std::string> split(std::string_view text, char separator = ',');
    // The pieces of a list read again only when its text has changed: stages ask their lists
    // every tick, and the lists change only when something happens.
    class SplitCache {
    public:
        const std::vector<std::string>& of(const std::string& text, char separator = ',') {
            if (!filled_ || text != source_) {
                source_ = text;
                pieces_ = split(text, separator);
                filled_ = true;
            }
            return pieces_;
        }

    private:
        std::string source_;
        std::vector<std::string> pieces_;
        bool filled_ = false;
    };
    static std::string join(const std::vector<std::string>& pieces, char separator = ',');

protected:
    // The map or port being updated, as the scenes answer for it.
    static QuestScenes& running();
    // The number of the dock the running port stands at; -1 without one.
    static int dockNumber();
    // No interface layer open over the running scene, and none changed for a few ticks.
    static bool interfaceClear();
    // The ships a stage watches are held weakly, beside the map they were met on, so that a
    // map that was left frees them and the fleets they lead. On the running map a watched
    // ship is alive, gone (removed since it was watched there), or neither: never watched
    // here, and to be made or taken anew.
    template <class T> static std::shared_ptr<T> aliveHere(const std::weak_ptr<T>& ship) {
        auto s = ship.lock();
        return s && isAliveHere(*s) ? s : nullptr;
    }
    static bool isAliveHere(qor::game::Entity& ship);
    static bool goneHere(const EntityRef& ship, const SceneRef& map);
    // The scene being updated, held weakly as the map a stage's ships were met on.
    static SceneRef runningScene();
    // Shows dialog `number` (counted from 0) of the stage's dialog file.
    void showDialog(int number, bool fullScreen = false) const;
    // Makes markerEntities a new empty list.
    void clearMarkers();
    // The prompt that tells a pod's find; closing it may send the ship off.
    static void showFind(const std::string& header, const std::string& text, bool flyOff);
};

}  // namespace definitions::quest
