/*
 * Builds a column of backing rows, then lays radio-button options over it page by page. The calls
 * run in order: create, then initialise once the chooser has its position and layer, then
 * createOptions when the texts arrive, which measures the rows and takes the busy sign away. From
 * then on editorUpdate tints the current page and moves currentPage on a page-button click, and
 * recheckVisibility brings the shown options into line with it.
 */
#include "qor/templates/MultiChoice.h"

#include "core/Number.h"
#include "qor/Config.h"
#include "qor/flash/display/Sprite.h"
#include "qor/game/EntityHelper.h"
#include "qor/plugins/EntityButton.h"
#include "qor/plugins/Rotation.h"
#include "qor/resource/Resources.h"

namespace qor::templates {

using resource::Resources;

namespace {
// Unchosen options are drawn dimmed, so the chosen one stands out.
constexpr double kUnchosenTint = 0.55;
}  // namespace

std::shared_ptr<MultiChoice> MultiChoice::create() {
    auto chooser = std::make_shared<MultiChoice>();
    chooser->construct();
    return chooser;
}

void MultiChoice::construct() {
    Entity::construct();
    options.clear();
    optionsPages.clear();
    optionBacking.clear();
    currentPage = 0;
    displayObject = flash::display::Sprite::create();
    // A different choiceCount has to be set after this and before initialise, since both the rows
    // and the paging use it.
    choiceCount = 10;
}

// The rows stand edge to edge, centred on the chooser's y and on the window's centre line.
void MultiChoice::initialise() {
    const double y0 = position->y;
    const int n = choiceCount;
    // With 10 rows of height 30 and y0 at 300, row 0 stands at 165 and row 9 at 435.
    for (int i = 0; i < n; ++i) {
        auto row = game::Entity::create();
        row->setImage(Resources::getImage("multichoiceempty.png"));
        const double h = row->getHeight();
        row->position->setValues(Config::windowWidth / 2.0, y0 + i * h - (n - 1) * h / 2);
        row->setIsScreenCoordinates(true);
        row->setLayer(layer.lock());
        optionBacking.push_back(row);
    }
    loadingIcon = createLoadingIcon();
}

MultiChoice::EntityPtr MultiChoice::createLoadingIcon() {
    auto icon = game::Entity::create();
    icon->setImage(Resources::getImage("netloading.png"));
    icon->setLayer(layer.lock());
    icon->position->setValues(position->x, position->y);
    icon->setIsScreenCoordinates(true);
    icon->addPlugin(plugins::Rotation::create());
    loadingIcon = icon;
    return icon;
}

// The index counts through all pages: with 10 rows a page, the third option of the second page is
// 12.
int MultiChoice::getSelected() const {
    for (std::size_t i = 0; i < options.size(); ++i)
        if (options[i]->button && options[i]->button->selected) return static_cast<int>(i);
    return -1;
}

void MultiChoice::recheckVisibility() {
    // Everything is hidden first, so a page number out of range leaves no option shown.
    for (const auto& option : options) option->hide();
    if (currentPage < 0 || static_cast<std::size_t>(currentPage) >= optionsPages.size()) return;
    for (const auto& option : optionsPages[static_cast<std::size_t>(currentPage)]) option->show();
}

// Option i lies on page i / n, in row i mod n, at whole units: the page's first row at the
// whole part of y0 - (n - 1) h / 2, each further row h lower.
void MultiChoice::createOptions(const std::vector<std::string>& texts) {
    // The rows give the options their height, so before initialise nothing is made.
    if (optionBacking.empty()) return;
    const int n = choiceCount;
    const int h = core::toInt32(optionBacking[0]->getHeight());
    const int x = core::toInt32(position->x);
    int y = 0;
    for (const auto& text : texts) {
        // 23 texts at 10 a page make pages of 10, 10 and 3, and y goes back to the top row for
        // each.
        if (options.size() % static_cast<std::size_t>(n) == 0) {
            y = core::toInt32(position->y - (n - 1) * h / 2.0);
            optionsPages.emplace_back();
        } else {
            y += h;
        }
        auto option = game::Entity::create();
        // Placed and layered first: the caption the button set-up makes takes the layer.
        option->position->setValues(x, y);
        option->setLayer(layer.lock());
        option->setImage(Resources::getImage("multichoice.png"));
        option->getHelper()->setupRadioButton(text, h);
        option->setIsScreenCoordinates(true);
        options.push_back(option);
        optionsPages.back().push_back(option);
        if (optionsPages.size() > 1) option->hide();
    }
    // The group spans the pages, so one option is chosen in the whole list, not one on each page.
    if (!texts.empty()) options[0]->getHelper()->setupRadioButtons(options, true);
    // This runs for an empty list too, so the busy sign goes even when there is nothing to choose.
    if (loadingIcon) {
        loadingIcon->remove();
        loadingIcon = nullptr;
    }
    // A single page leaves next and last null, which editorUpdate and _remove check for.
    if (optionsPages.size() <= 1) return;
    // Apart, under the two ends of the column, so that a click reaches one of them only.
    const double rowWidth = optionBacking[0]->getWidth();
    // The lower edge of the last row: for 10 rows of height 30 around y 300 this is 450.
    const double below = position->y + n * optionBacking[0]->getHeight() / 2;
    next = makePageButton("next", "EditorPanelNext.png", Config::windowWidth / 2.0 + rowWidth / 2, below);
    last = makePageButton("last", "EditorPanelLast.png", Config::windowWidth / 2.0 - rowWidth / 2, below);
}

MultiChoice::EntityPtr MultiChoice::makePageButton(const std::string& name, const std::string& picture, double x,
                                                   double top) {
    auto button = game::Entity::create();
    button->setLayer(layer.lock());
    button->setImage(Resources::getImage(picture));
    button->getHelper()->setupButton(name, picture, Config::buttonFontSize);
    // The position is the button's centre, so half its height is added to leave a gap of 4 below
    // top.
    button->position->setValues(x, top + button->getHeight() / 2 + 4);
    return button;
}

void MultiChoice::editorUpdate() {
    showChosen();
    if (!next || !last) return;
    if (last->button->mHit()) {
        // Paging stops at either end of the list instead of wrapping round.
        if (currentPage > 0) currentPage -= 1;
        recheckVisibility();
    }
    if (next->button->mHit()) {
        if (currentPage < static_cast<int>(optionsPages.size()) - 1) currentPage += 1;
        recheckVisibility();
    }
}

void MultiChoice::showChosen() {
    if (currentPage < 0 || static_cast<std::size_t>(currentPage) >= optionsPages.size()) return;
    // The tint is worked out afresh at each call, so a new choice shows at the next update; other
    // pages get theirs once they become current.
    for (const auto& option : optionsPages[static_cast<std::size_t>(currentPage)]) {
        const double tint = option->button && option->button->selected ? 1 : kUnchosenTint;
        option->tintr = option->tintg = option->tintb = tint;
    }
}

void MultiChoice::_remove() {
    for (const auto& row : optionBacking) row->remove();
    for (const auto& option : options) option->remove();
    if (loadingIcon) loadingIcon->remove();
    if (next) next->remove();
    if (last) last->remove();
}

CORE_REGISTER(MultiChoice) {}

}  // namespace qor::templates
