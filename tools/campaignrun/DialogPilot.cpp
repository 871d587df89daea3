#include "DialogPilot.h"

#include "dialog/DialogContainer.h"
#include "dialog/DialogStage.h"

namespace campaign {

namespace {

// Whether the entity is one of the dialog's own: its container's or a stage's, or on a
// dialog's own scene.
bool ofTheDialog(const qor::game::Entity& e) {
    if (Screen::sceneName() == "scenes.DialogScene") return true;
    for (const qor::game::Entity* at = &e; at; at = at->parent.lock().get())
        if (dynamic_cast<const dialog::DialogContainer*>(at) || dynamic_cast<const dialog::DialogStage*>(at)) return true;
    // A stage's choices stand on the scene beside it, not under it.
    for (const auto& stage : Screen::all<dialog::DialogStage>())
        for (const auto& choice : stage->choiceButtons)
            if (choice.get() == &e) return true;
    return false;
}

}  // namespace

bool DialogPilot::act() {
    if (!Screen::settled()) return false;
    // An answer first: a question waits for one, and Next does not pass it.
    std::optional<Screen::Target> answer;
    for (const auto& t : Screen::targets()) {
        const std::string label = Screen::labelOf(*t.entity);
        if (label == "Next" || label == "Skip" || label.empty() || !ofTheDialog(*t.entity)) continue;
        if (!preferredAnswer.empty() && label.find(preferredAnswer) != std::string::npos) {
            answer = t;
            break;
        }
        answer = t;
    }
    if (answer) {
        deck_.click(*answer, 30);
        return true;
    }
    for (const char* label : {"Next", "Skip"})
        if (const auto t = Screen::button(label)) {
            deck_.click(*t, 30);
            return true;
        }
    return false;
}

}  // namespace campaign
