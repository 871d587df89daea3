#include "core/ClassInfo.h"

#include <map>

#include "core/Object.h"

namespace core {

ClassInfo::ClassInfo(std::string name, const ClassInfo* parent, Factory factory)
    : name_(std::move(name)), parent_(parent), factory_(std::move(factory)) {}

std::shared_ptr<Object> ClassInfo::make() const { return factory_ ? factory_() : nullptr; }

bool ClassInfo::isA(const ClassInfo& other) const {
    for (const ClassInfo* c = this; c; c = c->parent_)
        if (c == &other) return true;
    return false;
}

bool ClassInfo::isA(std::string_view dottedName) const {
    for (const ClassInfo* c = this; c; c = c->parent_)
        if (c->name_ == dottedName) return true;
    return false;
}

const FieldInfo* ClassInfo::findField(std::string_view name) const {
    for (const ClassInfo* c = this; c; c = c->parent_) {
        auto it = c->fieldIndex_.find(std::string(name));
        if (it != c->fieldIndex_.end()) return &c->fields_[it->second];
    }
    return nullptr;
}

const MethodInfo* ClassInfo::findMethod(std::string_view name) const {
    for (const ClassInfo* c = this; c; c = c->parent_)
        for (const auto& m : c->methods_)
            if (m.name == name) return &m;
    return nullptr;
}

void ClassInfo::addField(FieldInfo f) {
    auto it = fieldIndex_.find(f.name);
    if (it != fieldIndex_.end()) {
        fields_[it->second] = std::move(f);
        return;
    }
    fieldIndex_.emplace(f.name, fields_.size());
    fields_.push_back(std::move(f));
}

void ClassInfo::addMethod(MethodInfo m) { methods_.push_back(std::move(m)); }

namespace {
std::map<std::string, const ClassInfo*, std::less<>>& table() {
    static std::map<std::string, const ClassInfo*, std::less<>> classes;
    return classes;
}
}  // namespace

void Registry::add(const ClassInfo& info) { table()[info.name()] = &info; }

const ClassInfo* Registry::find(std::string_view dottedName) {
    auto& t = table();
    auto it = t.find(dottedName);
    return it == t.end() ? nullptr : it->second;
}

std::shared_ptr<Object> Registry::make(std::string_view dottedName) {
    const ClassInfo* c = find(dottedName);
    return c ? c->make() : nullptr;
}

std::vector<const ClassInfo*> Registry::all() {
    std::vector<const ClassInfo*> out;
    for (const auto& entry : table()) out.push_back(entry.second);
    return out;
}

}  // namespace core
