/*
 * Turns the service's list reply into a chooser and the choice into a load request. setupOptions
 * parses the reply and fills two lists side by side, names for the chooser and keys in the shared
 * options, so that the chooser's index finds the keys. The stage then steers the OK button: at 0
 * it sends the request through the editor, at 1 it is ignored, and at 2, after a failed load, it
 * closes the panel.
 */
#include "qor/editor/PanelLoad.h"

#include <map>

#include "core/StaticReset.h"
#include "core/Text.h"
#include "qor/Config.h"
#include "qor/editor/GameEditor.h"
#include "qor/editor/LevelSet.h"
#include "qor/editor/PanelDelete.h"
#include "qor/game/EntityHelper.h"
#include "qor/plugins/EntityButton.h"
#include "qor/templates/MultiChoice.h"
#include "qor/tools/ImageManager.h"

namespace qor::editor {

std::shared_ptr<std::vector<PanelLoad::KeyPair>> PanelLoad::options;

void PanelLoad::reset() { options = nullptr; }
CORE_RESET(PanelLoad::reset);

std::shared_ptr<PanelLoad> PanelLoad::create(const std::shared_ptr<tools::GUILayer>& layers) {
    auto panel = std::make_shared<PanelLoad>();
    panel->construct(layers);
    return panel;
}

void PanelLoad::construct(const std::shared_ptr<tools::GUILayer>& layers) {
    Panel::construct(layers);
    setImage(tools::ImageManager::scale9(getImage(), 100, 100, 1.2, 1.38));
    stage = 0;
    position->setValues(0, 0);
}

void PanelLoad::initialise() {
    Panel::initialise();
    header = createHeader("Load Level", position->x, position->y - 190);
    mc = templates::MultiChoice::create();
    mc->setLayer(layer.lock());
    mc->position->setValues(Config::windowWidth / 2.0, Config::windowHeight / 2.0);
    mc->initialise();
    cancel->button->disable();  // until the list has been read
}

std::vector<PanelLoad::Listed> PanelLoad::readList(const std::string& reply) {
    std::vector<Listed> packs;
    auto lines = core::split(reply, "\n");
    // A reply of two lines, each ended by a line feed, splits into three pieces, the last of them
    // empty; a reply without a line feed lists nothing.
    lines.pop_back();  // what follows the last line feed
    for (const auto line : lines) {
        std::map<std::string, std::string, std::less<>> items;
        for (const auto item : core::split(line, ",")) {
            // The item "name=a" gives the pieces name and a; an item with no equals sign is kept
            // with an empty value.
            const auto pieces = core::split(item, "=");
            items[std::string(pieces[0])] = pieces.size() > 1 ? std::string(pieces[1]) : std::string();
        }
        const auto type = items.find("datatype");
        if (type == items.end() || type->second != "level") continue;
        // A missing name or key becomes an empty string, since the map's index operator adds the
        // entry.
        packs.push_back({items["name"], {items["public"], items["private"]}});
    }
    return packs;
}

void PanelLoad::setupOptions(const std::string& reply) {
    // Only the first reply is used, and one that arrives after the panel has closed must not touch
    // its widgets.
    if (listed_ || _removed) return;
    listed_ = true;
    displayOptions.clear();
    options = std::make_shared<std::vector<KeyPair>>();
    for (auto& pack : readList(reply)) {
        displayOptions.push_back(pack.name);
        options->push_back(pack.keys);
    }
    mc->createOptions(displayOptions);
    cancel->button->enable();
}

void PanelLoad::editorUpdate() {
    Entity::editorUpdate();
    if (hit(cancel)) {
        remove();
        return;
    }
    if (!hit(ok)) return;
    if (stage == 2) {
        remove();
        return;
    }
    if (stage != 0 || !options) return;
    if (mc->options.empty()) remove();
    else choose();
}

// Nothing happens until a pack is chosen.
void PanelLoad::choose() {
    const int chosen = mc->getSelected();
    const auto ed = editorScene();
    if (chosen < 0 || static_cast<std::size_t>(chosen) >= options->size() || !ed) return;
    const KeyPair& keys = (*options)[static_cast<std::size_t>(chosen)];
    // The pack being edited stays as it is until the chosen one has arrived.
    ed->requestedLevelSet = LevelSet::create();
    // The keys go in before doload, which is given no arguments and so has to find them through
    // the editor.
    ed->requestedLevelSet->publicKey = keys.first;
    ed->requestedLevelSet->privateKey = keys.second;
    ed->doload();
    stage = 1;
    mc->getHelper()->fadeOut(30);
    // Both buttons stay off while the fetch runs; failed turns them back on.
    ok->button->disable();
    cancel->button->disable();
}

void PanelLoad::failed(const std::string& why) {
    if (_removed) return;
    stage = 2;
    // A line from an earlier failure is removed first, or the two would be drawn over each other.
    if (notLoadedLine) notLoadedLine->remove();
    notLoadedLine = createHeader(why, position->x, position->y, 20, 0xFFFF8060u);
    ok->button->enable();
    cancel->button->enable();
}

core::Dynamic PanelLoad::createDelete() {
    auto panel = PanelDelete::create(guiLayer.lock());
    panel->levelName = deleteName;
    panel->levelPublic = deletePublic;
    panel->levelPrivate = deletePrivate;
    core::Dynamic list = core::Dynamic::newArray();
    list.push(core::Dynamic(panel));
    return list;
}

void PanelLoad::_remove() {
    if (mc) mc->remove();
    if (notLoadedLine) notLoadedLine->remove();
    Panel::_remove();
}

CORE_REGISTER(PanelLoad) {}

}  // namespace qor::editor
