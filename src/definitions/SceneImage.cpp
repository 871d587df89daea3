/*
 * Turns one numbered group of a record's keys into a picture and the picture into map entities.
 * applyHash fills the fields, and createEntity copies them into a new entity on each call, adding
 * an animator when the picture is one of a series.
 */
#include "definitions/SceneImage.h"

#include "core/Text.h"
#include "definitions/DefinitionFile.h"
#include "qor/flash/display/Image.h"
#include "qor/game/Entity.h"
#include "qor/game/EntityAnimator.h"
#include "qor/resource/Resources.h"

namespace definitions {

using definitions::DefinitionFile;

namespace {

// Ticks each frame of an animated picture stays.
constexpr int FRAME_DELAY = 10;

}  // namespace

void SceneImage::applyHash(const core::DynMap& record, int index) {
    const std::string n = std::to_string(index + 1);
    const std::string* image = DefinitionFile::find(record, "image" + n);
    if (!image) return;
    imName = *image;
    im = qor::resource::Resources::getImage(imName);

    // A missing position, or a missing part of one, reads as NaN.
    const std::string* pos = DefinitionFile::find(record, "pos" + n);
    // Relies on split giving at least one part even for an empty text, as parts[0] is read without
    // a check.
    const auto parts = core::split(pos ? std::string_view(*pos) : std::string_view(), ",");
    x = DefinitionFile::readReal(parts[0]);
    y = DefinitionFile::readReal(parts.size() > 1 ? parts[1] : std::string_view());

    additive = record.exists("additive" + n);
    // Flips and scale multiply what sx and sy already hold, so this expects a fresh object: from
    // 1, an xflip with scale 0.5 gives sx -0.5 and sy 0.5.
    if (record.exists("xflip" + n)) sx *= -1;
    if (record.exists("yflip" + n)) sy *= -1;
    const std::string* scaleText = DefinitionFile::find(record, "scale" + n);
    const double scale = scaleText ? DefinitionFile::readReal(*scaleText) : 1.0;
    sx *= scale;
    sy *= scale;
}

std::shared_ptr<qor::game::Entity> SceneImage::createEntity() {
    auto e = qor::game::Entity::create();
    e->setImage(im);
    e->position->x = x;
    e->position->y = y;
    e->additive = additive;
    e->scaleX = sx;
    e->scaleY = sy;
    if (imName.find("00") != std::string::npos) {
        // Made before the frames are looked up, as its random start frame is drawn then.
        auto animator = qor::game::EntityAnimator::create();
        // The series is looked up by the name without its digits: "fx/glow0001" asks for
        // "fx/glow". If there is none, the entity keeps its still image.
        animator->frames = qor::resource::Resources::getImageArray(core::without(imName, "0123456789"));
        if (animator->frames) {
            animator->entity = e;
            animator->frameDelay = FRAME_DELAY;
            e->animator = animator;
        }
    }
    return e;
}

CORE_FIELDS(SceneImage, imName, im, x, y, additive, sx, sy)

}  // namespace definitions
