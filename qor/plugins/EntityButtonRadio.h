#pragma once
// A button of a radio set: a click selects it and deselects every other button of its set.

#include <memory>
#include <vector>

#include "qor/plugins/EntityButton.h"

namespace qor::plugins {

class EntityButtonRadio : public EntityButton {
public:
    CORE_CLASS(EntityButtonRadio, "qor.plugins.EntityButtonRadio", EntityButton)

    static std::shared_ptr<EntityButtonRadio> create(const std::string& name, const std::shared_ptr<game::Entity>& owner);

    // The set, shared by all its members (EntityHelper::setupRadioButtons).
    std::shared_ptr<std::vector<std::shared_ptr<game::Entity>>> radioSet;

    void update() override;
    void removed() override;
    virtual void select();
    virtual void deselect() { selected = false; }
};

}  // namespace qor::plugins
