#include "core/Object.h"

#include <map>

namespace core {

const ClassInfo& Object::staticClass() {
    static const ClassInfo& info = [] () -> const ClassInfo& {
        static ClassInfo object("Object", nullptr, {}, &LiveCount<Object>::value);
        object.finish();
        Registry::add(object);
        return object;
    }();
    return info;
}

std::string Object::toString() const { return getClass().name(); }

Dynamic getField(const Object& o, std::string_view name) {
    const ClassInfo& c = o.getClass();
    if (const FieldInfo* f = c.findField(name)) return f->get(o);
    if (const MethodInfo* m = c.findMethod(name)) {
        // An operation read by name is a function bound to the object; it holds the object
        // weakly so a stored function does not keep it alive.
        auto call = m->call;
        std::weak_ptr<const Object> weak = o.weak_from_this();
        if (weak.expired()) {
            // Not held by a shared_ptr (an object on the stack in a test): bind directly.
            Object* raw = const_cast<Object*>(&o);
            return Dynamic(Function([raw, call](const std::vector<Dynamic>& args) { return call(*raw, args); }));
        }
        return Dynamic(Function([weak, call](const std::vector<Dynamic>& args) {
            auto self = std::const_pointer_cast<Object>(weak.lock());
            return self ? call(*self, args) : Dynamic();
        }));
    }
    return {};
}

bool setField(Object& o, std::string_view name, const Dynamic& v) {
    const FieldInfo* f = o.getClass().findField(name);
    if (!f || !f->set) return false;
    f->set(o, v);
    return true;
}

bool hasField(const Object& o, std::string_view name) {
    const ClassInfo& c = o.getClass();
    return c.findField(name) || c.findMethod(name);
}

bool isA(const Object& o, std::string_view dottedName) { return o.getClass().isA(dottedName); }

const std::string& classNameOf(const Object& o) { return o.getClass().name(); }

}  // namespace core
