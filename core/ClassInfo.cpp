/*
 * Describes classes at run time, so that objects can be made and their members reached by name. A
 * record is built on its finished parent, filled with fields, methods and saved names, and then
 * closed with finish(). The registry maps dotted names to these records but holds bare pointers,
 * so a record must outlive its entry.
 */
#include "core/ClassInfo.h"

#include <map>

#include "core/Object.h"

namespace core {

ClassInfo::ClassInfo(std::string name, const ClassInfo* parent, Factory factory, const int* live)
    : name_(std::move(name)), parent_(parent), factory_(std::move(factory)), live_(live) {
    // The copied entries point into the parent's own fields, so the parent must outlive this
    // record, and new fields it gains later are not seen here.
    if (parent_) fieldTable_ = parent_->fieldTable_;
}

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
    auto it = fieldTable_.find(name);
    return it == fieldTable_.end() ? nullptr : it->second;
}

// The nearest class wins; within one class the first registered wins, unlike fields. The result
// points into a vector, so a later addMethod on that class can invalidate it.
const MethodInfo* ClassInfo::findMethod(std::string_view name) const {
    for (const ClassInfo* c = this; c; c = c->parent_)
        for (const auto& m : c->methods_)
            if (m.name == name) return &m;
    return nullptr;
}

void ClassInfo::addField(FieldInfo f) {
    // A match is overwritten in place with its name untouched, because the table's key views that
    // name's characters.
    for (FieldInfo& own : fields_) {
        if (own.name == f.name) {
            // Registered twice: the later one stands, and the table keeps pointing at it.
            own.get = std::move(f.get);
            own.set = std::move(f.set);
            own.type = f.type;
            return;
        }
    }
    // A new field, or one that shadows an ancestor's of the same name.
    const FieldInfo& added = fields_.emplace_back(std::move(f));
    // emplace leaves an existing key alone, so without the erase an ancestor's field of this name
    // would still be found.
    fieldTable_.erase(std::string_view(added.name));
    fieldTable_.emplace(std::string_view(added.name), &added);
}

void ClassInfo::addSaved(std::string_view name) {
    ownSaved_ = true;
    saved_.emplace_back(name);
}

// Inherited names are looked up in this class's table, so a shadowing field replaces the
// ancestor's. Entries keep the positions of the saved names, with null for an unknown one.
void ClassInfo::finish() {
    if (!ownSaved_) saved_ = parent_ ? parent_->saved_ : std::vector<std::string>();
    savedInfos_.clear();
    for (const std::string& name : saved_) savedInfos_.push_back(findField(name));
}

void ClassInfo::addMethod(MethodInfo m) { methods_.push_back(std::move(m)); }

namespace {
// Created on first use, so registration during static initialisation works in any order.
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

// Comes out sorted by dotted name, whatever the order of registration.
std::vector<const ClassInfo*> Registry::all() {
    std::vector<const ClassInfo*> out;
    for (const auto& entry : table()) out.push_back(entry.second);
    return out;
}

}  // namespace core
