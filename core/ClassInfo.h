#pragma once
// What the registry knows of one class: its dotted name, its parent, a factory that makes
// it with no arguments, its fields and operations by name, the fields it saves, and how
// many of its objects are alive.

#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "core/Dynamic.h"

namespace core {

class Object;
class ClassInfo;

// What a field holds, as far as by-name access can tell without reading it.
struct FieldType {
    Dynamic::Kind kind = Dynamic::Kind::Null;     // what a read gives; Null for a value of any kind
    Dynamic::Kind item = Dynamic::Kind::Null;     // the items of a list or map; Null for any kind
    const ClassInfo& (*objectClass)() = nullptr;  // the class of the objects held, alone or as items
};

struct FieldInfo {
    std::string name;
    std::function<Dynamic(const Object&)> get;
    std::function<void(Object&, const Dynamic&)> set;  // empty for a read-only property
    FieldType type = {};
};

// An operation reachable by name. `call` converts the arguments and the result; see
// core/MethodBinding.h, which also lists the operations the game registers and why.
struct MethodInfo {
    std::string name;
    std::function<Dynamic(Object&, const std::vector<Dynamic>&)> call;
};

class ClassInfo {
public:
    using Factory = std::function<std::shared_ptr<Object>()>;

    // `live` counts the objects of exactly this class (see LiveCounter.h); none for a
    // class that does not count them. The parent's fields must all be registered already.
    ClassInfo(std::string name, const ClassInfo* parent, Factory factory, const int* live = nullptr);
    ClassInfo(const ClassInfo&) = delete;
    ClassInfo& operator=(const ClassInfo&) = delete;

    const std::string& name() const { return name_; }
    const ClassInfo* parent() const { return parent_; }
    bool canMake() const { return static_cast<bool>(factory_); }
    std::shared_ptr<Object> make() const;

    bool isA(const ClassInfo& other) const;
    bool isA(std::string_view dottedName) const;

    // A field of this class or of an ancestor (this class's own wins), from one table
    // that holds them all: no walk up the chain and nothing allocated.
    const FieldInfo* findField(std::string_view name) const;
    // Searched in this class, then up the parent chain.
    const MethodInfo* findMethod(std::string_view name) const;
    // The fields declared by this class itself, in registration order.
    const std::deque<FieldInfo>& ownFields() const { return fields_; }

    // The saved fields, in the order the JSON writer emits them: the list this class
    // declared, else its parent's. What Object::getFields answers unless a class overrides it.
    const std::vector<std::string>& savedFields() const { return saved_; }
    // The fields of a saved list, looked up once: this class's own list resolves to the
    // table built at registration; any other list (a getFields override) gives null, and
    // its names are looked up one by one. An entry is null where a name is no field.
    const std::vector<const FieldInfo*>* savedFieldInfos(const std::vector<std::string>& names) const {
        return &names == &saved_ ? &savedInfos_ : nullptr;
    }

    // The objects of exactly this class alive now.
    int liveCount() const { return live_ ? *live_ : 0; }

    void addField(FieldInfo f);
    void addMethod(MethodInfo m);
    // Appends a field registered here or by an ancestor to this class's own saved list,
    // which then replaces the parent's (declareSaved alone declares an empty one).
    void addSaved(std::string_view name);
    void declareSaved() { ownSaved_ = true; }
    // Once every field is registered: takes the parent's saved list when the class has
    // none of its own, and looks the saved fields up.
    void finish();

private:
    std::string name_;
    const ClassInfo* parent_;
    Factory factory_;
    const int* live_;
    std::deque<FieldInfo> fields_;  // a deque: the table below points into it
    std::vector<MethodInfo> methods_;
    // Every field by name, the ancestors' included; the keys view the fields' own names.
    std::unordered_map<std::string_view, const FieldInfo*> fieldTable_;
    std::vector<std::string> saved_;
    std::vector<const FieldInfo*> savedInfos_;
    bool ownSaved_ = false;
};

// Every registered class, by dotted name.
class Registry {
public:
    static void add(const ClassInfo& info);
    static const ClassInfo* find(std::string_view dottedName);
    static std::shared_ptr<Object> make(std::string_view dottedName);  // null when unknown or abstract
    static std::vector<const ClassInfo*> all();
};

}  // namespace core
