/*
 * Shows text boxes over entities and ages them by a counter that requests set back to zero.
 * createOver either refreshes the box already listed for an entity or builds one and lists it in
 * allHints, which shares ownership until _remove takes it out. Each update follows the target,
 * advances the counter and derives the opacity of the box and its lines from it.
 */
#include "objects/Hint.h"

#include <algorithm>

#include "core/StaticReset.h"
#include "objects/ToolTip.h"
#include "qor/game/EntityHelper.h"
#include "qor/game/Scene.h"
#include "qor/resource/Resources.h"
#include "qor/tools/HumanReadable.h"
#include "qor/tools/ImageManager.h"

namespace objects {

std::vector<std::shared_ptr<Hint>> Hint::allHints;
CORE_RESET(Hint::reset);

void Hint::reset() { allHints.clear(); }

namespace {

std::string trimmed(const std::string& s) {
    const auto first = s.find_first_not_of(" \t\r\n");
    if (first == std::string::npos) return "";
    const auto last = s.find_last_not_of(" \t\r\n");
    return s.substr(first, last - first + 1);
}

}  // namespace

std::shared_ptr<Hint> Hint::create() {
    auto h = std::make_shared<Hint>();
    h->construct();
    return h;
}

Hint::Block Hint::buildTextBlock(qor::game::Entity& box, std::vector<std::shared_ptr<qor::game::Entity>>& lines,
                                 const std::string& text, const std::string& layer) {
    const auto parts = qor::tools::HumanReadable::splitIntoLines(text, " ", LINE_CHARS);
    const int n = static_cast<int>(parts.size());
    Block block;
    block.height = 12 + LINE_SPACING * n;
    for (int i = 0; i < n; ++i) {
        auto line = Entity::create();
        line->setLayerByName(layer);
        line->getHelper()->setText(trimmed(parts[static_cast<std::size_t>(i)]), 12, -1);
        // The offsets count upwards from the anchor: two lines stand at -44 and -24, and the last
        // line is at -24 however many there are.
        box.addChild(line, 5, LINE_SPACING * i - LINE_SPACING * n - 4);
        line->setHandleX(-1);
        line->setHandleY(-1);
        lines.push_back(line);
        block.width = std::max(block.width, line->getWidth());
    }
    // The image must be set before fitBackingTo, which measures the box to find its stretch.
    box.setImage(qor::tools::ImageManager::scale9(qor::resource::Resources::getImage(BACKING), 20, 20,
                                                  (block.width + 4) / 80, block.height / 40));
    fitBackingTo(box, lines, block);
    return block;
}

// A long text ("You are here!" with a name, a planet's Navigation level) is wider or taller
// than the plain backing: the backing is stretched to hold it with a margin, never shrunk.
void Hint::fitBackingTo(qor::game::Entity& box, const std::vector<std::shared_ptr<qor::game::Entity>>& lines,
                        const Block& block) {
    const double w = box.getWidth(), h = box.getHeight();
    // A box without a size would make the divisions below meaningless, so it keeps its scale.
    if (w <= 0 || h <= 0) return;
    // Text 200 wide on a backing 112 wide gives 224 / 112 = 2; the lines' x offset then becomes 6,
    // which is drawn as 12 pixels.
    box.scaleX = std::max(1.0, (block.width + 2 * TEXT_MARGIN) / w);
    box.scaleY = std::max(1.0, (block.height + TEXT_MARGIN) / h);
    // A child's offset is scaled with its parent: the lines keep their places in pixels.
    for (const auto& line : lines) {
        line->childOffsetX = TEXT_MARGIN / box.scaleX;
        // Divides the offset in place, so a second call on the same lines would shrink their
        // spacing again.
        line->childOffsetY /= box.scaleY;
    }
}

std::shared_ptr<Hint> Hint::createOver(const std::shared_ptr<qor::game::Entity>& over, const std::string& text) {
    if (!over) return nullptr;
    for (const auto& tip : ToolTip::allToolTips)
        if (tip->over.lock() == over) return nullptr;
    for (const auto& h : allHints) {
        // A hint whose entity is gone locks to null and so never matches the request.
        if (h->over.lock() != over) continue;
        h->refresh();
        h->placeOver(*over);
        return nullptr;
    }
    auto h = create();
    allHints.push_back(h);
    h->placeOver(*over);
    const bool screen = over->getIsScreenCoordinates();
    h->setIsScreenCoordinates(screen);
    h->over = over;
    h->setHandleX(-1);
    h->setHandleY(1);
    h->setLayerByName(LAYER);
    buildTextBlock(*h, h->lineEntities, text, LAYER);
    // Has to follow buildTextBlock, which creates the lines; they must share the box's coordinate
    // system.
    for (const auto& line : h->lineEntities) line->setIsScreenCoordinates(screen);
    return h;
}

void Hint::placeOver(const qor::game::Entity& e) {
    position->x = e.position->x + e.getWidth() / 3;
    position->y = e.position->y - e.getHeight() / 3;
}

void Hint::refresh() {
    // A killed hint keeps ageing, whatever is requested.
    if (!kill) fadeOut = 0;
}

bool Hint::putOut(const qor::game::Scene& scene) {
    return !scene.guiLayerOK(0) && (scene.getLayerNumber() > 0 || scene.changedLayeTicks > 0);
}

void Hint::_update() {
    if (const auto scene = getScene(); scene && putOut(*scene)) kill = true;
    // Fades the box in over its first 20 updates, separately from the fade-out it is multiplied
    // with.
    initialAlphaMult = std::min(1.0, initialAlphaMult + 0.05);
    if (const auto target = over.lock()) placeOver(*target);
    // Counted before the opacity is worked out, so a hint refreshed just before its update shows
    // at 1 - 1/20 = 0.95 at most.
    ++fadeOut;
    setAlpha(std::clamp(1 - static_cast<double>(fadeOut) / FADE_TICKS, 0.0, 1.0) * initialAlphaMult);
    for (const auto& line : lineEntities) line->setAlpha(alpha);
    // From 20 to 200 the box is invisible but still listed, so a new request revives it with its
    // old text.
    if (fadeOut > LIFE_TICKS) {
        for (const auto& line : lineEntities) line->remove();
        remove();
    }
}

void Hint::_remove() {
    // The local pointer keeps the hint alive while the list drops its share. A hint that was never
    // listed leaves the list unchanged.
    const auto me = self<Hint>();
    allHints.erase(std::remove(allHints.begin(), allHints.end(), me), allHints.end());
}

CORE_FIELDS(Hint, over, fadeOut, initialAlphaMult, kill)

}  // namespace objects
