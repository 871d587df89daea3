#pragma once
// What the registry knows of one class: its dotted name, its parent, a factory that makes
// it with no arguments, and its fields and operations by name.

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "core/Dynamic.h"

namespace core {

class Object;

struct FieldInfo {
    std::string name;
    std::function<Dynamic(const Object&)> get;
    std::function<void(Object&, const Dynamic&)> set;  // empty for a read-only property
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

    ClassInfo(std::string name, const ClassInfo* parent, Factory factory);

    const std::string& name() const { return name_; }
    const ClassInfo* parent() const { return parent_; }
    bool canMake() const { return static_cast<bool>(factory_); }
    std::shared_ptr<Object> make() const;

    bool isA(const ClassInfo& other) const;
    bool isA(std::string_view dottedName) const;

    // Searched in this class, then up the parent chain.
    const FieldInfo* findField(std::string_view name) const;
    const MethodInfo* findMethod(std::string_view name) const;
    // The fields declared by this class itself, in registration order.
    const std::vector<FieldInfo>& ownFields() const { return fields_; }

    void addField(FieldInfo f);
    void addMethod(MethodInfo m);

private:
    std::string name_;
    const ClassInfo* parent_;
    Factory factory_;
    std::vector<FieldInfo> fields_;
    std::vector<MethodInfo> methods_;
    std::unordered_map<std::string, std::size_t> fieldIndex_;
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
