#pragma once
// The main menu as the game runs it, headless: the real data folder (pictures, fonts, the
// world's tables), a save folder of the test's own, a machine with the menu pushed on it,
// and the pointer and keys driven between ticks as the platform drives them.

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <unistd.h>

#include "base/WorldData.h"
#include "base/SavedData.h"
#include "menu/MainMenu.h"
#include "platform/Files.h"
#include "qor/InputManager.h"
#include "qor/Key.h"
#include "qor/Machine.h"
#include "qor/flash/display/View.h"
#include "qor/font/BitmapFont.h"
#include "qor/game/Entity.h"
#include "qor/game/EntityManager.h"
#include "qor/resource/SpriteSheet.h"
#include "qor/resource/SpriteSheetCollection.h"
#include "qor/tools/Mouse.h"
#include "qor/tools/Point.h"
#include "support/HeadlessPlatform.h"

namespace menu_test {

class MenuWorld : public ::testing::Test {
protected:
    void SetUp() override {
        std::filesystem::create_directories(saveDir);
        platform::Files::setDataDir(std::string(VELLUMAR_SOURCE_DIR) + "/data");
        platform::Files::setSaveDir(saveDir.string());
        // Made resident as the loader makes them, so that clicks can test their pixels; the
        // particles too, for the shots of the demonstration fight behind the menus.
        const auto sheets = qor::resource::SpriteSheetCollection::createWith({"interface", "mainmenu", "campaign", "hexbacking", "particles"});
        for (const auto& sheet : sheets->sheets) sheet->reload();
        qor::font::BitmapFont::init();
        base::WorldData::loadDone = true;
        base::WorldData::getSingleton();
        machine = qor::Machine::create(960, 600);
    }
    void TearDown() override {
        menu = nullptr;
        base::SavedData::reset();
        qor::Machine::reset();
        platform::Files::reset();
        std::filesystem::remove_all(saveDir);
    }

    // Pushes a new main menu and runs it past its fade-in.
    std::shared_ptr<menu::MainMenu> open(int ticks = 30) {
        menu = menu::MainMenu::create();
        machine->pushScene(menu);
        tick(ticks);
        return menu;
    }
    // One tick of the top scene, as the machine's timer runs it.
    void tick(int n = 1) {
        for (int i = 0; i < n; ++i) {
            machine->internalCycle();
            if (const auto step = machine->cycle) step();
            if (const auto top = qor::Machine::currentScene) top->preRender();
        }
    }
    static qor::tools::Mouse& mouse() { return *qor::InputManager::mouse; }
    static qor::Key& keys() { return *qor::InputManager::keyboard; }
    // A click on the entity's centre, seen by the next tick. The pointer is in window units: the
    // demonstration battle behind the menu moves the camera, which world positions include.
    void click(const qor::game::Entity& e) { clickAt(screenX(e), screenY(e)); }
    int screenX(const qor::game::Entity& e) const { return static_cast<int>(e.getGlobalX() - menu->view->camera->x); }
    int screenY(const qor::game::Entity& e) const { return static_cast<int>(e.getGlobalY() - menu->view->camera->y); }
    void clickAt(int x, int y) {
        mouse().handleMouseMove(x, y);
        mouse().handleMouseDown();
        mouse().handleMouseClick(x, y);
        tick();
        mouse().handleMouseUp();
    }
    // A key that goes down before the next tick and up after it.
    void press(int code) {
        keys().HandleKeyDown(code);
        tick();
        keys().HandleKeyUp(code);
        tick();
    }
    void type(const std::string& letters) {
        for (char c : letters) press(c == ' ' ? 32 : std::toupper(static_cast<unsigned char>(c)));
    }
    template <class T>
    std::shared_ptr<T> find() const {
        for (const auto& e : *menu->entities->every<T>())
            if (!e->_removed) return std::static_pointer_cast<T>(e);
        return nullptr;
    }
    template <class T>
    std::size_t count() const {
        std::size_t n = 0;
        for (const auto& e : *menu->entities->every<T>())
            if (!e->_removed) ++n;
        return n;
    }
    std::string savedFile() const {
        const auto text = platform::Files::readText("save.dat");
        return text ? *text : std::string();
    }

    support::HeadlessPlatform platform{960, 600};
    std::filesystem::path saveDir =
        std::filesystem::temp_directory_path() / ("vellumar-menu-" + std::to_string(getpid()));
    std::shared_ptr<qor::Machine> machine;
    std::shared_ptr<menu::MainMenu> menu;
};

}  // namespace menu_test
