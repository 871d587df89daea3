/*
 * Fills a scene once with sample text, a panel and sprites, then does one thing per tick: it looks
 * for a press of the panel's button. initialise() loads the sheet and the fonts first, since the
 * three build methods draw on them. buildPanel() stores the button and the status text as members,
 * and _update() reads the one and rewrites the other. Fonts are passed through the shared
 * ImageManager::curFont, so line() sets it and puts it back around each text.
 */
#include "scenes/EngineDemoScene.h"

#include "core/StaticReset.h"
#include "qor/flash/display/Image.h"
#include "qor/font/BitmapFont.h"
#include "qor/game/Entity.h"
#include "qor/game/EntityGUIHelper.h"
#include "qor/game/EntityHelper.h"
#include "qor/plugins/EntityButton.h"
#include "qor/resource/Resources.h"
#include "qor/resource/SpriteSheetCollection.h"
#include "qor/tools/ImageManager.h"

namespace scenes {

using qor::game::Entity;
using qor::resource::Resources;

// A static count outlives the scenes that add to it, so it needs this hook to return to zero;
// presses_ starts at zero with each new scene.
CORE_RESET([] { EngineDemoScene::totalPresses = 0; });

std::shared_ptr<EngineDemoScene> EngineDemoScene::create() {
    auto scene = std::make_shared<EngineDemoScene>();
    scene->construct();
    return scene;
}

void EngineDemoScene::initialise() {
    qor::resource::SpriteSheetCollection::createWith({"interface"});
    const std::vector<std::string> fonts = {"rexlia,8,0,-40,3", "Pixelation,1,0,0,-25"};
    qor::font::BitmapFont::init(&fonts);
    auto backdrop = Entity::create();
    backdrop->setLayerByName("Background");
    backdrop->setHandleX(-1);
    backdrop->setHandleY(-1);
    backdrop->setImage(qor::flash::display::Image::create(32, 32, false, static_cast<int>(0xFF141826u)));
    // The 32 pixel square is stretched to 960 by 600, by factors of 30 and 18.75. The .0 matters:
    // in whole numbers 600 / 32 is 18, which would cover only 576 pixels of the height.
    backdrop->scaleX = 960 / 32.0;
    backdrop->scaleY = 600 / 32.0;
    buildFontLines();
    buildPanel();
    buildSprites();
}

std::shared_ptr<Entity> EngineDemoScene::line(double x, double y, const std::string& font, int size,
                                               const std::string& text) {
    // setText() takes no font, so the choice goes through curFont and must come before it.
    // Afterwards curFont is set to "rexlia", not to whatever it was before, so the panel's texts
    // don't inherit the last line's font.
    qor::tools::ImageManager::curFont = font;
    auto e = Entity::create();
    e->setLayerByName("Text");
    e->setHandleX(-1);
    e->position->x = x;
    e->position->y = y;
    e->getHelper()->setText(text, size);
    qor::tools::ImageManager::curFont = "rexlia";
    return e;
}

void EngineDemoScene::buildFontLines() {
    line(24, 40, "rexlia", 42, "rexlia 42: Eight systems, one ledger");
    line(24, 86, "rexlia", 16, "rexlia 16 (the _mip copy): Buy low at Corvane, sell high at Ithra-4.");
    line(24, 110, "rexlia", 12, "rexlia 12 (the _mip2 copy): Fuel 86/120   Hull 412/500   Cargo 37/40");
    line(24, 160, "Pixelation", 42, "Pixelation 42: Wanted level 3");
    line(24, 202, "Pixelation", 16, "Pixelation 16: Pirates hold the Varun lane - travel armed.");
    line(24, 226, "Pixelation", 12, "Pixelation 12: $1,250,000 bounty posted by the Tessaly Compact");
}

void EngineDemoScene::buildPanel() {
    auto panel = Entity::create();
    panel->setLayerByName("gui0");
    panel->setIsScreenCoordinates(true);
    panel->setImage(Resources::getImage("panelbase.png"));
    panel->position->x = 690;
    panel->position->y = 430;
    auto gui = panel->getGUIHelper();
    auto title = gui->text("Docking bay 3", 16);
    // Only the status text and the button are kept as members, because _update() needs them later;
    // the title and the two images matter to the layout alone.
    status_ = gui->text("Awaiting launch orders", 12);
    launch_ = gui->button(Resources::getImage("button0002.png"), "Launch", 16);
    launch_->button->displayDown = Resources::getImage("button-over0002.png");
    launch_->button->toggling = true;
    auto ok = gui->img(Resources::getImage("panelok.png"));
    auto cancel = gui->img(Resources::getImage("panelcancel.png"));
    gui->attachLayout(gui->vert({title, status_, launch_, gui->horiz({ok, cancel}, 12)}, 14), 0, 0);
}

void EngineDemoScene::buildSprites() {
    struct Look {
        const char* image;
        double x, y, scale, rotation;
        double r, g, b;
        bool additive;
    };
    const Look looks[] = {
        {"tickbox-full.png", 80, 330, 2, 0, 1, 1, 1, false},           // as drawn
        {"tickbox-full.png", 150, 330, 2, 0, 1, 0.35, 0.3, false},     // tinted red
        {"tickbox-full.png", 220, 330, 2, 0, 0.3, 0.6, 1, false},      // tinted blue
        {"savingindicator-ok.png", 110, 440, 2.4, 0, 1, 1, 1, false},  // under the additive copy
        {"savingindicator-ok.png", 150, 455, 2.4, 0, 1, 1, 1, true},   // additive over it
        {"button0006.png", 330, 360, 1.4, 30, 1, 1, 1, false},         // turned 30 degrees
        {"button0006.png", 330, 470, 1.4, -60, 1, 0.85, 0.4, false},   // turned and tinted
    };
    // Entities are made in table order, which puts the plain indicator before the additive one
    // that overlaps it. A tint of 1, 1, 1 leaves the image's colours alone.
    for (const auto& look : looks) {
        auto e = Entity::create();
        e->setLayerByName("Middle");
        e->setImage(Resources::getImage(look.image));
        e->position->x = look.x;
        e->position->y = look.y;
        e->scaleX = e->scaleY = look.scale;
        e->rotation = look.rotation;
        e->tintr = look.r;
        e->tintg = look.g;
        e->tintb = look.b;
        e->additive = look.additive;
    }
}

void EngineDemoScene::_update() {
    // launch_ is null until buildPanel() has run, so a tick before that does nothing.
    if (!launch_ || !launch_->button->mHit()) return;
    presses_ += 1;
    // The two counts part once there is a second scene: after three presses in the first, one
    // press in the second shows 1 while totalPresses is 4.
    totalPresses += 1;
    status_->getHelper()->setText("Launched - presses: " + std::to_string(presses_), 12);
}

CORE_REGISTER(EngineDemoScene) {}

}  // namespace scenes
