/*
 * Reads a numeric item field by name through a one-entry cache keyed on the item's class.
 */
#include "battle/parts/ItemField.h"

#include "core/ClassInfo.h"
#include "core/Number.h"
#include "core/Object.h"

namespace battle::parts {

double ItemField::read(const core::Object* item) const {
    if (!item) return 0;
    const core::ClassInfo& cls = item->getClass();
    // A failed lookup is kept too, as a null field_, so a class without the field is searched
    // once. Items of alternating classes search again at each change.
    if (&cls != class_) {
        class_ = &cls;
        field_ = cls.findField(name_);
    }
    if (!field_ || !field_->get) return 0;
    const core::Dynamic value = field_->get(*item);
    return value.isNumber() || value.isBool() ? value.asNumber() : 0;
}

int ItemField::readInt(const core::Object* item) const { return core::toInt32(read(item)); }

}  // namespace battle::parts
