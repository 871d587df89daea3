#pragma once
// Shows the player where the running quest stage wants them to go, and drives the player's
// per-tick step on the map and in port. One arrow per marker of the stage follows its
// marker and, when the marker is out of view, waits at the screen edge turned towards it;
// on the map a help box in the top-left corner carries the stage's instruction, on a dark
// plate that keeps the map under it from showing through the words, and a small text shows
// the stage's remaining time when it has one. Under the instruction the help box says what
// the step waits on, while it waits (a place above the captain's Navigation, a sum not yet
// held), and that the campaign waits while a job runs. While the player flies an
// escape pod in a solar system, the guidance points at the system's shipyard instead.

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "core/Object.h"
#include "definitions/quest/StepWait.h"

namespace definitions::quest {
class QuestStage;
}
namespace qor::game {
class Entity;
}

namespace base {

class QuestLogic : public core::Object {
public:
    CORE_CLASS(QuestLogic, "base.QuestLogic", core::Object)

    using EntityPtr = std::shared_ptr<qor::game::Entity>;
    using Entities = std::shared_ptr<std::vector<EntityPtr>>;
    using Stage = std::shared_ptr<definitions::quest::QuestStage>;
    using StepWait = definitions::quest::StepWait;
    // What the help box tells under the instruction: what the running step waits on, and
    // the campaign waiting behind a job.
    using Waits = std::array<StepWait, 2>;

    static constexpr const char* LAYER = "gui3";
    static constexpr const char* MAIN_POINTER = "quest-marker.png";
    static constexpr const char* SIDE_POINTER = "silverarrow.png";
    static constexpr const char* HELP_BOX_IMAGE = "helper.png";
    static constexpr const char* PURCHASE_SHIP = "Purchase a new ship.";
    static constexpr const char* MISSION_COMPLETE = "Mission Complete!";
    static constexpr double HELP_BOX_X = 8, HELP_BOX_Y = 8;
    static constexpr double HELP_BOX_HIDDEN_Y = -256;
    static constexpr int TEXT_WIDTH = 380, TEXT_SIZE = 12, LINE_HEIGHT = 12, LINE_TOP = 14, TEXT_GAP = 8;
    static constexpr int TEXT_COLOUR = 0xFFFFFF;
    static constexpr int NOTE_COLOUR = 0xF0C878;  // what the step waits on, under the instruction
    static constexpr double EDGE_MARGIN = 30;
    // A clamped arrow keeps out of the heads-up display's bottom-left corner.
    static constexpr double KEEP_OUT_X = 140, KEEP_OUT_HEIGHT = 190;
    static constexpr double HIDDEN_MARKER_X = -5000;
    static constexpr double BAR_PATRON_OFFSET = 160;
    static constexpr double HELP_BOX_POINTER_GAP = 8;  // between the text's end and the arrow
    // The plate under the help box's words: a dark square stretched over them with a margin,
    // on a layer above the map's signs and below the words.
    static constexpr const char* PLATE_LAYER = "gui2";
    static constexpr int PLATE_SIZE = 8;
    static constexpr int PLATE_COLOUR = static_cast<int>(0xFF0B0F18u);
    static constexpr double PLATE_ALPHA = 0.62;
    static constexpr double PLATE_MARGIN = 5;
    static constexpr double TIME_X = 2, TIME_Y = 0;

    static std::shared_ptr<QuestLogic> create();

    Entities pointers;
    Stage pointerStage;  // the stage the pointers were made for
    EntityPtr helpBox;
    std::string helpBoxText;
    Entities helpBoxLines;
    EntityPtr helpPlate;  // the dark plate under the help box's words, a child of the box
    int helpBoxTicks = 0;  // reset when the map is the top scene again; nothing advances it
    EntityPtr timeDisplay;
    Waits shownWaits;  // the waits the help box's lines tell

    virtual void update();
    virtual void setHelpboxToPurchaseShip();
    virtual void updateHelpBox(const Stage& stage);
    virtual void updateTimeDisplay(const Stage& stage);

    // The dock whose shipyard an escape pod is sent to in each of the first four systems;
    // 0 for none.
    static int escapePodDock(int worldNumber);

private:
    Stage currentStage() const;
    static void collectMarks(const definitions::quest::QuestStage& stage, std::vector<EntityPtr>& marks);
    Entities escapePodMarkers();
    void removePointers();
    void createPointers(const Entities& markers, const Stage& stage);
    void followMarker(qor::game::Entity& pointer, qor::game::Entity& marker);
    void clampToScreen(qor::game::Entity& pointer, const qor::game::Entity& marker);
    void keepOffHelpBox(qor::game::Entity& pointer, const qor::game::Entity& marker) const;
    void makeHelpBox();
    static Waits waitsOf(const Stage& stage);
    void layOutHelpText();
    void addHelpLines(const std::string& text, int colour);
    double widestHelpLine() const;
    double helpTextRight() const;
    void fitHelpPlate();
};

}  // namespace base
