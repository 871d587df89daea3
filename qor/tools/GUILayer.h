#pragma once
// A stack of interface screens (the level editor's panels). Each screen is made by a
// creation function returning its entities (nested lists allowed; anything that is not an
// entity is dropped). Pushing a screen sets the one below aside (its buttons disabled, its
// elements forgotten); popping rebuilds the one below from its function and enables its
// buttons again. Buttons on the stack are found and tested by their name.
//
// One class plays both parts: the stack object's `children` is the stack, and each screen
// on it is a GUILayer with its `elements` and `creation`.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/Dynamic.h"
#include "core/Object.h"

namespace qor::game {
class Entity;
}

namespace qor::tools {

class GUILayer : public core::Object {
public:
    CORE_CLASS(GUILayer, "qor.tools.GUILayer", core::Object)

    using EntityPtr = std::shared_ptr<game::Entity>;
    using Creation = std::function<core::Dynamic()>;

    std::vector<std::shared_ptr<GUILayer>> children;
    std::shared_ptr<std::vector<EntityPtr>> elements = std::make_shared<std::vector<EntityPtr>>();
    Creation creation;

    virtual void push(Creation create, bool replace = false);
    // Nothing on an empty stack.
    virtual void pop();
    virtual core::DynArray flattenArray(const core::Dynamic& list) const;
    virtual std::vector<EntityPtr> flattenLayouts(const core::Dynamic& list) const;
    virtual void destroyElements();
    // The named button's hit this tick; false when no element has a button of that name.
    virtual bool buttonHit(const std::string& name);
    virtual EntityPtr getButton(const std::string& name);
};

}  // namespace qor::tools
