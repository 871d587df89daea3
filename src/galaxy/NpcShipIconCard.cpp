// The danger marker over a captain's ship on the map and the card of its captain shown
// while the pointer is on the ship.

#include "galaxy/NpcShipIcon.h"

#include <algorithm>
#include <vector>

#include "definitions/character/CharacterDefinition.h"
#include "definitions/character/PlayerDefinition.h"
#include "definitions/factions/FactionDefinition.h"
#include "definitions/ship/ShipDefinition.h"
#include "galaxy/IconMapView.h"
#include "galaxy/PlanetIcon.h"
#include "galaxy/PlayerShipIcon.h"
#include "qor/InputManager.h"
#include "qor/flash/display/View.h"
#include "qor/game/EntityHelper.h"
#include "qor/game/Scene.h"
#include "qor/resource/Resources.h"
#include "qor/tools/ImageManager.h"
#include "qor/tools/Mouse.h"

namespace galaxy {

using qor::game::Entity;
using qor::resource::Resources;

namespace {
constexpr int CARD_TEXT_SIZE = 7;
constexpr int CARD_TEXT_COLOUR = -1;
constexpr double CARD_LINE_HEIGHT = 10;
// A card's lines start this far right of the cover's left end, past the faction's emblem, and
// keep this far from its right end.
constexpr double CARD_TEXT_INSET = 38;
constexpr double CARD_MARGIN = 8;
// An entity faded below this counts as gone and is taken off the map.
constexpr double CARD_ALPHA_LIMIT = 0.01;
// A ship body at this alpha or fainter opens no card, so a ship that has all but faded out doesn't
// react to the pointer.
constexpr double BODY_HOVER_ALPHA = 0.1;
constexpr int BLINK_TICKS = 10, BLINK_PERIOD = 100, BLINK_HIDDEN = 50;
}  // namespace

// Later tests override earlier ones: searching beats chance, and chance beats hostility. A hostile
// captain with both chance and searching set gets "shipsearch.png".
std::string NpcShipIcon::getDangerString() {
    std::string name = "shipdanger.png";
    if (!hostileToPlayer()) name = "shipok.png";
    if (chance) name = "shipchance.png";
    if (searching) name = "shipsearch.png";
    return name;
}

void NpcShipIcon::updateDangerDisplay() {
    if (!chasingPlayer || !danger) return;
    const std::string now = getDangerString();
    // The image is looked up and set only when the name changes, not on each call.
    if (now != currentDangerString) {
        currentDangerString = now;
        danger->setImage(Resources::getImage(now));
    }
    const auto map = liveMap();
    const auto player = map ? mapView().playerIcon(*map) : nullptr;
    if (!player) return;
    const bool close = getHelper()->distanceTo(*player) <= CHASE_DISTANCE;
    const auto mine = leadShip();
    const auto theirs = player->playerDefinition && !player->playerDefinition->ships.empty()
                            ? player->playerDefinition->ships.front()
                            : nullptr;
    // Compares lead ships only. A missing ship on either side, or equal health, is no threat.
    const bool threat = mine && theirs && theirs->health < mine->health;
    // Showing the marker here also brings back one that a blink had hidden when the threat ended.
    if (!(hostileToPlayer() && close && threat)) {
        danger->show();
        return;
    }
    // Blinking acts on every tenth tick and the marker keeps its state in between. Tick 130 gives
    // 130 % 100 = 30, below 50, so it hides; tick 170 gives 70, so it shows.
    if (internalTicks % BLINK_TICKS != 0 || !(chasingPlayer || searching)) return;
    if (internalTicks % BLINK_PERIOD < BLINK_HIDDEN) danger->hide();
    else danger->show();
}

bool NpcShipIcon::mOver() {
    const auto scene = liveMap();
    if (scene && !scene->guiLayerOK(0)) return false;
    // With a body, its pixels decide; the circle around the position further down serves only an
    // icon without one.
    if (shipBody) return shipBody->getHelper()->mOverPixelCheck();
    const auto& mouse = qor::InputManager::mouse;
    if (!mouse) return false;
    double cameraX = 0, cameraY = 0;
    if (scene && scene->view && scene->view->camera) {
        cameraX = scene->view->camera->x;
        cameraY = scene->view->camera->y;
    }
    // The mouse is in screen coordinates and the ship in map coordinates, so the camera is
    // subtracted first. A ship at x 500 under a camera at 300, with the mouse at 190, is 10 away.
    const double dx = position->x - cameraX - mouse->x, dy = position->y - cameraY - mouse->y;
    return dx * dx + dy * dy < HOVER_RADIUS * HOVER_RADIUS;
}

bool NpcShipIcon::planetInfoDisplayed() {
    const auto map = liveMap();
    if (!map) return false;
    const auto& planets = mapView().planets(*map);
    return std::any_of(planets.begin(), planets.end(), [](const auto& p) { return p && p->nameDisplay; });
}

// A non-null lines means that a card is up. The show flag only holds back building a new card: one
// already up keeps fading in while the pointer stays on the ship.
void NpcShipIcon::updateInfoDisplay() {
    if (!canDisplayInfo) return;
    const auto map = liveMap();
    bool show = !(map && mapView().pointerOnDisplay(*map));
    if (in_battle || ambushMode) show = false;
    const bool hovered = shipBody && shipBody->alpha > BODY_HOVER_ALPHA && mOver() && !planetInfoDisplayed();
    if (hovered) {
        if (!lines && show) buildCard();
        if (lines) fadeCard(CARD_FADE_IN);
    } else if (lines) {
        fadeCard(-CARD_FADE_OUT);
    }
}

// Needs a non-null lines. A positive step fades in and a negative one fades out.
void NpcShipIcon::fadeCard(double step) {
    bool removed = false;
    for (const auto& e : *lines) {
        if (step > 0) {
            if (e->alpha < 1) e->setAlpha(e->alpha + step);
            continue;
        }
        e->setAlpha(e->alpha + step);
        if (e->alpha >= CARD_ALPHA_LIMIT) continue;
        e->setAlpha(0);
        e->remove();
        removed = true;
    }
    // The list is let go only after the loop, which is still iterating over it. The entities start
    // at alpha 0 and get the same steps here, so they reach the limit in the same pass.
    if (removed) lines = nullptr;
}

// Reads shipBody, character and the character's faction without a test, so all three must be set.
// The texts come first because the cover's width depends on the widest of them.
void NpcShipIcon::buildCard() {
    lines = std::make_shared<std::vector<EntityPtr>>();
    const double w = shipBody->getWidth();
    // The font is a shared setting: it is saved here and put back after the texts are made, so
    // that text made elsewhere keeps its own.
    const std::string font = qor::tools::ImageManager::curFont;
    qor::tools::ImageManager::curFont = "Pixelation";
    const std::string texts[] = {character->name, "LEVEL " + std::to_string(character->targetShipLevel),
                                 character->faction->name};
    std::vector<EntityPtr> textLines;
    double widest = 0;
    for (const auto& text : texts) {
        auto line = Entity::create();
        line->setLayerByName("Player");
        line->getHelper()->setText(text, CARD_TEXT_SIZE, CARD_TEXT_COLOUR);
        line->setHandleX(-1);
        widest = std::max(widest, line->getWidth());
        textLines.push_back(line);
    }
    qor::tools::ImageManager::curFont = font;
    // The cover is stretched leftwards, its right end kept, to hold the widest line with a margin.
    auto cover = Entity::create();
    cover->setImage(Resources::getImage("shipicon-cover.png"));
    cover->setLayerByName("Player");
    cover->setHandleX(1);
    // With a plain width of 100, a widest line of 90 gives (38 + 90 + 8) / 100 = 1.36, while one
    // of 40 gives 0.86 and the cover stays at 1.
    if (const double plain = cover->getWidth(); plain > 0)
        cover->scaleX = std::max(1.0, (CARD_TEXT_INSET + widest + CARD_MARGIN) / plain);
    addChild(cover, 0.75 * w - 7, -23);
    lines->push_back(cover);
    const double k = cover->getWidth() * cover->scaleX;
    const int number = character->faction->number;
    facIcon = Entity::create();
    // Picture names count from 1 and faction numbers from 0, so faction 0 uses "factionicon1.png".
    facIcon->setImage(Resources::getImage("factionicon" + std::to_string(number + 1) + ".png"));
    facIcon->setLayerByName("Player");
    addChild(facIcon, 0.75 * w - 8 - k + facIcon->getWidth() / 2 - 20, -22);
    for (std::size_t i = 0; i < textLines.size(); ++i) {
        // The cover's left end lies at 0.75 * w - 7 - k and this x comes to 0.75 * w + 31 - k,
        // which is CARD_TEXT_INSET (38) further right. Change the two together. The lines stand at
        // y -33, -23 and -13.
        addChild(textLines[i], 0.75 * w - 8 + 4 - k + 35, CARD_LINE_HEIGHT * static_cast<double>(i) - 33);
        lines->push_back(textLines[i]);
    }
    // The emblem joins the list so that it fades and goes with the rest.
    lines->push_back(facIcon);
    for (const auto& e : *lines) e->setAlpha(0);
}

}  // namespace galaxy
