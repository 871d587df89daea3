#pragma once
// Plays one scripted dialog of a dialog file, stage by stage: a framed panel with a backdrop
// picture, Next and Skip buttons, the answers handed to the stages, and, when a stage is left,
// the actions it asks for (pay money, give a ship, set the quest branch, forfeit the quest,
// start a battle, restart, return to the question it answers, close). Inside a full-screen dialog scene it hides its frame and
// builds the scene backdrops the stages name. While it lives it holds one interface layer of
// its scene, so queued dialogs wait until it has closed.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "qor/game/Entity.h"

namespace qor::data {
class DataNode;
}
namespace qor::tools {
class ConfigFile;
}

namespace dialog {

class DialogStage;

class DialogContainer : public qor::game::Entity {
public:
    CORE_CLASS(DialogContainer, "dialog.DialogContainer", qor::game::Entity)

    static constexpr double FADE_SPEED = 0.08;
    static constexpr int TRADE_BACKING = 100;  // backdrops from this number on are planets
    static constexpr int AMBIENT_BACKING = 4;

    using StagePtr = std::shared_ptr<DialogStage>;

    static std::shared_ptr<DialogContainer> create();
    // A container set up with that dialog of that file.
    static std::shared_ptr<DialogContainer> create(int dialogNumber, const std::string& dialogFile);
    void construct();

    std::vector<StagePtr> stages;
    int curStage = 0;
    Ptr conceptBacking;
    Ptr skip;
    Ptr next;
    std::shared_ptr<qor::tools::ConfigFile> cf;
    std::shared_ptr<qor::tools::ConfigFile> tradeCf;
    int selectedChoice = 0;
    int questionStage = -1;  // the stage whose answer was picked last
    std::string panelType;
    bool fakeRemoved = false;
    std::shared_ptr<std::vector<Ptr>> backing;
    int backingNumber = -1;
    bool newBacking = false;
    // Which dialog plays (kept for the scenes and tests that ask).
    int dialogNumber = 0;
    std::string dialogFile;

    void _init() override;
    void _update() override;
    // The first call fades the dialog out; a later one, once the fade has ended, removes it.
    void remove(bool runHooks = true) override;
    void _remove() override;

    // Reads the dialog into the stage list.
    virtual void setup(int number, const std::string& file);
    virtual bool canCreateBacking();
    virtual void doSkip();
    virtual bool canSkipNextStage() const;
    virtual void advance();

    // The stage a node of a dialog file describes.
    static StagePtr readStage(const qor::data::DataNode& node);
    // The leading decimal number of a text (blanks and one sign first), 0 without digits.
    static int leadingInteger(std::string_view text);
    // A planet backdrop's number: hexadecimal after "0x", else decimal; 0 without digits.
    static int looseInteger(std::string_view text);

private:
    void closeOpenPanel();
    void reopenPanel();
    void checkFile(const qor::data::DataNode& root) const;
    void updateBacking(DialogStage& stage);
    void buildBacking(int number);
    void clearBacking();
    void grantShip(int number);
    void pay(const std::string& written);
    void startBattle(const DialogStage& stage);
    std::shared_ptr<qor::game::Entity> makeButton(const std::string& caption, double x);
};

}  // namespace dialog
