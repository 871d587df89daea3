/*
 * Builds a dialog on its own GUI layer and waits for one of its two buttons. OK calls the saved
 * data's transferToServer before closing, Cancel only closes, and either way the main menu is told
 * to set up its buttons again. The layer pushed while building is popped on removal, so the two
 * calls must stay paired.
 */
#include "menu/OnlineProfilePopup.h"

#include "base/SavedData.h"
#include "menu/MainMenu.h"
#include "qor/game/EntityHelper.h"
#include "qor/game/Scene.h"
#include "qor/resource/Resources.h"
#include "qor/tools/HumanReadable.h"

namespace menu {

using qor::resource::Resources;

std::shared_ptr<OnlineProfilePopup> OnlineProfilePopup::create() {
    auto p = std::make_shared<OnlineProfilePopup>();
    p->construct();
    return p;
}

void OnlineProfilePopup::construct() {
    InterfaceBase::construct();
    if (const auto s = getScene()) s->guiLayerPush();
    setLayerByName("GUI");
    setImage(Resources::getImage("dialog0001.png"));
    position->x = 400;
    position->y = 300;
    ok = createButton("OK", Resources::getImage("button0001.png"), 500, 405);
    cancel = createButton("Cancel", Resources::getImage("button0001.png"), 280, 405);
    cancel->scaleX = -1;
    createTextDisplay(TITLE, 400, 230, 16, -1);
    const auto lines = qor::tools::HumanReadable::splitIntoPixelLines(BODY, " ", 460);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const bool last = i + 1 == lines.size();
        // The last wrapped line drops one extra row and takes the warning colour: five lines would
        // stand at 260, 282, 304, 326 and 370. It is picked by position, so rewording BODY can
        // change which words stand out.
        auto line = createTextDisplay(lines[i], 176, 260 + 22 * static_cast<int>(i) + (last ? 22 : 0), 12,
                                      last ? WARNING_COLOUR : LINE_COLOUR);
        line->setHandleX(-1);
    }
}

void OnlineProfilePopup::close() {
    remove();
    if (const auto menu = MainMenu::current()) menu->setupButtons();
}

void OnlineProfilePopup::_update() {
    if (ok->getHelper()->mHit()) {
        if (const auto saved = base::SavedData::getSingleton()) saved->transferToServer();
        close();
    } else if (cancel->getHelper()->mHit()) {
        close();
    }
}

void OnlineProfilePopup::_remove() {
    if (const auto s = getScene()) s->guiLayerPop();
}

CORE_REGISTER(OnlineProfilePopup) { CORE_ADD_FIELDS(OnlineProfilePopup, ok, cancel) }

}  // namespace menu
