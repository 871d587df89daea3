#include "dialog/DialogOption.h"

namespace dialog {

CORE_FIELDS(DialogOption, name)

}  // namespace dialog
