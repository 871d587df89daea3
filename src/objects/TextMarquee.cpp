/*
 * Feeds news text across a strip: sentences from the pool are cut into the queue, become text
 * entities at the right edge, and are dropped past the left one. _update drives it all, starting
 * at most one line a tick before it moves them all.
 */
#include "objects/TextMarquee.h"

#include <algorithm>

#include "objects/SceneView.h"
#include "qor/Config.h"
#include "qor/game/EntityHelper.h"
#include "qor/game/EntityManager.h"
#include "qor/game/Scene.h"
#include "qor/resource/Resources.h"
#include "qor/tools/HumanReadable.h"
#include "qor/tools/Random.h"

namespace objects {

std::shared_ptr<TextMarquee> TextMarquee::create() {
    auto marquee = std::make_shared<TextMarquee>();
    marquee->construct();
    return marquee;
}

// The box spans the game window along its lower edge.
void TextMarquee::construct() {
    qor::game::Entity::construct();
    lines.clear();
    sentences.clear();
    setLayerByName("gui2");
    setImage(qor::resource::Resources::getImage("marquebox.png"));
    position->x = 0;
    position->y = 500;
    setHandleX(-1);
    // startLine copies this y to its line, so during video capture the text follows the box down
    // to 2000.
    if (qor::Config::capturingVideo) position->y = 2000;
    setIsScreenCoordinates(true);
    // A picture 400 wide in a window of 800 gets scale 2, and right becomes 800. Without a width
    // the division is skipped.
    if (getWidth() > 0) scaleX = qor::Config::gameWindowWidth / getWidth();
    left = 0;
    right = getWidth() * scaleX;
}

void TextMarquee::addSentence(const std::string& sentence) {
    sentences = qor::tools::HumanReadable::splitIntoLines(sentence, " ", LINE_CHARS);
}

void TextMarquee::_update() {
    followPanels();
    if (lines.empty() && !sentencePool.empty())
        addSentence(sentencePool[static_cast<std::size_t>(
            qor::tools::Random::randInt(0, static_cast<int>(sentencePool.size()) - 1))]);
    const auto s = getScene();
    if (s && s->guiLayerOK(0) && lines.size() < MAX_LINES && !sentences.empty()) startLine();
    scroll();
}

// At a port the marquee stands behind the panels: hidden while one is open.
void TextMarquee::followPanels() {
    const auto scene = getScene();
    if (!scene || !SceneView::installed().isPort(*scene)) return;
    if (SceneView::installed().portPanelOpen(*scene)) {
        hide();
        // The lines are not children of the box, so each must be hidden and shown by itself.
        for (const auto& line : lines) line->hide();
    } else {
        show();
        for (const auto& line : lines) line->show();
    }
}

void TextMarquee::startLine() {
    auto line = qor::game::Entity::create();
    line->getHelper()->setText(sentences.front(), 12, COLOUR);
    sentences.erase(sentences.begin());
    line->position->y = position->y;
    line->setIsScreenCoordinates(true);
    line->setLayer(layer.lock());
    line->setHandleX(-1);
    line->viewportX1 = static_cast<int>(left);
    line->viewportX2 = static_cast<int>(right);
    // Must come before push_back, while lines.back() is still the previous line. A line at 700
    // that is 300 wide puts the next at 1000.
    line->position->x = lines.empty() ? right + START_GAP : lines.back()->position->x + lines.back()->getWidth();
    lines.push_back(line);
}

void TextMarquee::scroll() {
    for (const auto& line : lines) line->position->x -= SPEED;
    // remove_if keeps the order of the rest, which startLine needs to find the newest line at the
    // back.
    const auto gone = std::remove_if(lines.begin(), lines.end(), [this](const auto& line) {
        if (line->position->x + line->getWidth() >= left) return false;
        line->remove();
        return true;
    });
    lines.erase(gone, lines.end());
}

CORE_FIELDS(TextMarquee, sentences, lines, left, right, sentencePool)

}  // namespace objects
