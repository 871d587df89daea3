/*
 * Builds a single answer button and keeps its hover details in step with the mouse. construct lays
 * out the label, icon, price, factors and success chance, and whatever belongs to the hover view
 * is also put in mOverChildren. _update shows or hides that list as a whole, while disableOption
 * and enableOption recolour the permanent parts and switch the button.
 */
#include "dialog/DialogPromptStageDisplayOption.h"

#include "dialog/DialogPromptOption.h"
#include "dialog/DialogPromptFactor.h"
#include "qor/Config.h"
#include "qor/game/EntityHelper.h"
#include "qor/plugins/EntityButton.h"
#include "qor/resource/Resources.h"
#include "qor/tools/Interpolation.h"

namespace dialog {

using qor::game::Entity;
using qor::resource::Resources;

std::shared_ptr<DialogPromptStageDisplayOption> DialogPromptStageDisplayOption::create(
    const std::shared_ptr<DialogPromptOption>& option) {
    auto display = std::make_shared<DialogPromptStageDisplayOption>();
    display->construct(option);
    return display;
}

// Needs this entity's layer to be set already, since the text joins the same one. Listing it in
// mOverChildren is what ties it to the mouse.
Entity::Ptr DialogPromptStageDisplayOption::overText(const std::string& t, int size, double x, double y) {
    auto e = Entity::create();
    e->getHelper()->setText(t, size);
    e->setIsScreenCoordinates(true);
    e->setLayer(layer.lock());
    addChild(e, x, y);
    mOverChildren.push_back(e);
    return e;
}

void DialogPromptStageDisplayOption::construct(const std::shared_ptr<DialogPromptOption>& o) {
    overrideSuccess = false;
    overrideSuccessValue = false;
    opt = o;
    mOverChildren.clear();
    Entity::construct();
    // A null option stops here with no button, which enabled reports as false.
    if (!o) return;
    setImage(Resources::getImage("sentence-select.png"));
    setIsScreenCoordinates(true);
    setLayerByName("gui7");
    getHelper()->setupButton(o->name, "", qor::Config::buttonFontSize, qor::Config::buttonFontColor);
    button->displayDisabled = Resources::getImage("sentence-disabled.png");
    // Taken before the icon and price are added, so that the first child is the label made by
    // setupButton. The label moves up to make room for the price line below it.
    text = children && children->size() > 0 ? (*children)[0] : nullptr;
    if (text) {
        text->setLayer(layer.lock());
        text->setHandleX(-1);
        text->childOffsetX = -200;
        text->childOffsetY = -12;
    }
    icon = Entity::create();
    icon->setImage(o->icon);
    icon->setLayer(layer.lock());
    addChild(icon, -250, 0);
    // optionName reads this entry back.
    vars->set("optionName", core::Dynamic(o->hitName()));
    factors.clear();
    for (const auto& f : o->factors) createFactor(f->name, f->level);
    if (!o->priceDisplay.empty()) {
        priceDisplay = Entity::create();
        priceDisplay->getHelper()->setText(o->priceDisplay, 12);
        priceDisplay->setIsScreenCoordinates(true);
        priceDisplay->setLayer(layer.lock());
        priceDisplay->setHandleX(-1);
        addChild(priceDisplay, -200, 12);
    }
    // An answer with neither factors nor difficulty carries no risk figure. Anything every answer
    // needs must be built above this return.
    if (o->factors.empty() && o->difficulty == 0) return;
    // chance is the percentage of failure: 30 shows as 70%, and 120 is held at 0% rather than
    // -20%.
    const int success = qor::tools::Interpolation::lockValueInt(100 - o->chance, 0, 100);
    overText(std::to_string(success) + "%", qor::Config::defaultFontSize, 250, 0);
    overText("Success", 10, 250, -25);
    overText("Chance", 10, 250, -15);
}

// A level of 0 takes the positive picture. The name becomes part of the image's file name, so each
// factor needs a picture for the sign it uses.
void DialogPromptStageDisplayOption::createFactor(const std::string& name, int level) {
    auto f = Entity::create();
    f->setImage(Resources::getImage("factor-" + name + (level >= 0 ? "-positive.png" : "-negative.png")));
    f->setIsScreenCoordinates(true);
    f->setLayer(layer.lock());
    // Factors run from right to left by the number already placed: 170, 106, 42. The push to
    // factors must therefore follow this line.
    addChild(f, 170 - 64.0 * static_cast<double>(factors.size()), 0);
    factors.push_back(f);
    mOverChildren.push_back(f);
    auto value = Entity::create();
    value->getHelper()->setText(std::to_string(level), qor::Config::defaultFontSize);
    value->setIsScreenCoordinates(true);
    value->setLayer(layer.lock());
    // The level hangs on the factor's picture and so moves with it, but it is listed in
    // mOverChildren separately to be shown and hidden too.
    f->addChild(value, 24, -24);
    mOverChildren.push_back(value);
}

bool DialogPromptStageDisplayOption::enabled() const { return button && button->enabled; }

std::string DialogPromptStageDisplayOption::optionName() const { return vars->get("optionName").toString(); }

void DialogPromptStageDisplayOption::_update() {
    // A disabled answer never counts as hovered, so its chance and factors stay hidden.
    const bool over = enabled() && getHelper()->mOverPixelCheck();
    for (const auto& e : mOverChildren) over ? e->show() : e->hide();
}

// Writes the texts again because the colour is passed along with the text. Each part is tested, as
// an answer may have no price or label.
void DialogPromptStageDisplayOption::restyle(int colour, double iconBrightness) {
    if (priceDisplay) priceDisplay->getHelper()->setText(opt->priceDisplay, qor::Config::buttonFontSize, colour);
    if (text) text->getHelper()->setText(opt->name, qor::Config::buttonFontSize, colour);
    if (icon) icon->setBrightness(iconBrightness);
}

void DialogPromptStageDisplayOption::disableOption() {
    restyle(DISABLED_COLOUR, 0.5);
    if (button) button->disable();
}

// Undoes disableOption: normal text colour, full icon brightness and a working button.
void DialogPromptStageDisplayOption::enableOption() {
    restyle(qor::Config::buttonFontColor, 1);
    if (button) button->enable();
}

CORE_FIELDS(DialogPromptStageDisplayOption, factors, icon, text, priceDisplay, mOverChildren, opt, overrideSuccess,
            overrideSuccessValue)

}  // namespace dialog
