/*
 * Turns a record into the entities of a backdrop, the background first and then the numbered
 * props. For each number, makeProp reads the keys that end in it ("image7", "pos7", "scale7"),
 * takes a new entity from the installed maker and gives it its picture, place and looks. The maker
 * is the one thing kept between calls, so setPropMaker has to run before the scenes that should
 * use it.
 */
#include "base/SceneBuilder.h"

#include <cmath>
#include <string>

#include "core/Text.h"
#include "definitions/DefinitionFile.h"
#include "qor/flash/display/Image.h"
#include "qor/game/Entity.h"
#include "qor/game/EntityHelper.h"
#include "qor/resource/Resources.h"

namespace base {

using definitions::DefinitionFile;

namespace {

// A value that is not a plain number counts as absent.
bool readNumber(const core::DynMap& record, const std::string& key, double& out) {
    // out is written only on success, so one variable can serve several keys as long as the result
    // is checked first.
    const std::string* text = DefinitionFile::find(record, key);
    if (!text) return false;
    const double value = DefinitionFile::readReal(*text);
    if (!std::isfinite(value)) return false;
    out = value;
    return true;
}

// A coordinate that is missing or not a number puts the prop at 0 on that axis.
double coordinate(const std::vector<std::string_view>& parts, std::size_t i) {
    const double value = i < parts.size() ? DefinitionFile::readReal(parts[i]) : 0;
    return std::isfinite(value) ? value : 0;
}

std::shared_ptr<qor::game::Entity> plainProp() { return qor::game::Entity::create(); }

SceneBuilder::PropMaker& propMaker() {
    static SceneBuilder::PropMaker maker = &plainProp;
    return maker;
}

bool stillPicture(const qor::flash::display::Image& image, int limit) {
    return image.getWidth() > limit || image.streaming;
}

void animate(qor::game::Entity& prop, const std::string& name) {
    // The frames are looked up by the name with its digits taken out, so "fire0001.png" asks for
    // "fire.png".
    const auto frames = qor::resource::Resources::getImageArray(core::without(name, "0123456789"));
    if (!frames) return;
    // One frame that is too wide or streaming drops the whole animation, and the prop keeps the
    // single picture it already has.
    for (const auto& frame : *frames)
        if (stillPicture(*frame, SceneBuilder::ANIMATION_MAX_WIDTH)) return;
    prop.getHelper()->animate(frames, SceneBuilder::FRAME_TICKS);
}

}  // namespace

void SceneBuilder::setPropMaker(PropMaker maker) { propMaker() = maker ? maker : &plainProp; }

std::vector<std::shared_ptr<qor::game::Entity>> SceneBuilder::buildScene(const std::shared_ptr<qor::game::Scene>&,
                                                                          const core::DynMap& record,
                                                                          bool allowAnimation) {
    std::vector<std::shared_ptr<qor::game::Entity>> built{makeBackground(record)};
    // A number without a prop is skipped and does not end the search: with only image1 and image3
    // the list holds the background and two props.
    for (int n = 1; n <= MAX_PROPS; ++n)
        if (auto prop = makeProp(record, n, allowAnimation)) built.push_back(std::move(prop));
    return built;
}

std::shared_ptr<qor::game::Entity> SceneBuilder::makeBackground(const core::DynMap& record) {
    auto background = qor::game::Entity::create();
    const std::string* name = DefinitionFile::find(record, "background");
    if (name) background->setImage(qor::resource::Resources::getImage(*name));
    background->position->x = BACKGROUND_X;
    background->position->y = BACKGROUND_Y;
    background->setLayerByName("Base");
    background->setIsScreenCoordinates(true);
    background->vars->set("imageName", name ? core::Dynamic(*name) : core::Dynamic());
    if (record.exists("backgroundfx")) background->scaleX = -1;
    if (record.exists("backgroundfy")) background->scaleY = -1;
    return background;
}

std::shared_ptr<qor::game::Entity> SceneBuilder::makeProp(const core::DynMap& record, int n, bool allowAnimation) {
    const std::string number = std::to_string(n);
    const std::string* name = DefinitionFile::find(record, "image" + number);
    if (!name) return nullptr;
    const auto image = qor::resource::Resources::getImage(*name);
    if (!image) return nullptr;

    const std::string* pos = DefinitionFile::find(record, "pos" + number);
    const auto parts = core::split(pos ? std::string_view(*pos) : std::string_view(), ",");
    // Made only once the picture is found, so an unused number creates no entity.
    auto prop = propMaker()();
    prop->setImage(image);
    // The limit passed is 399, so a picture 400 wide stays still, while a frame 400 wide still
    // passes in animate. The name must also contain "00", as "fire0001.png" does.
    if (!stillPicture(*image, ANIMATION_MAX_WIDTH - 1) && name->find("00") != std::string::npos && allowAnimation)
        animate(*prop, *name);
    prop->vars->set("imageName", core::Dynamic(*name));
    prop->position->x = coordinate(parts, 0);
    prop->position->y = coordinate(parts, 1);
    double value = 0;
    if (readNumber(record, "scale" + number, value)) {
        prop->scaleX *= value;
        // Both axes take the scaled x, so the flips have to come later: scale 0.5 with xflip ends
        // at -0.5 by 0.5, while flipping first would turn y over as well.
        prop->scaleY = prop->scaleX;
    }
    // For this key and the two flips only presence counts; the value is not read.
    if (record.exists("additive" + number)) prop->additive = true;
    if (record.exists("xflip" + number)) prop->scaleX *= -1;
    if (record.exists("yflip" + number)) prop->scaleY *= -1;
    if (readNumber(record, "alpha" + number, value)) prop->setAlpha(value);
    return prop;
}

CORE_REGISTER(SceneBuilder) {}

}  // namespace base
