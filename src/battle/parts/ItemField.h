#pragma once
// A number an item carries under a field name ("damage", "rateOfFire", "launchCount"), read
// by the battle parts, munitions and craft. An item without that field reads 0. The field
// is looked up once per item class and kept, so a read in the battle's tick neither
// allocates nor searches by name while the same class of item is read.

#include <string_view>

namespace core {
class Object;
class ClassInfo;
struct FieldInfo;
}  // namespace core

namespace battle::parts {

class ItemField {
public:
    explicit constexpr ItemField(std::string_view name) : name_(name) {}

    // The field's value as a number; 0 for no item, an item without the field or a value
    // that is no number.
    double read(const core::Object* item) const;
    // The same, cut toward zero to an integer (0 for a value out of the integer range).
    int readInt(const core::Object* item) const;

private:
    std::string_view name_;
    mutable const core::ClassInfo* class_ = nullptr;
    mutable const core::FieldInfo* field_ = nullptr;
};

}  // namespace battle::parts
