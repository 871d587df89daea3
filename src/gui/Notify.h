#pragma once
// The game's notices stand on the dialog floor now (dialog::Notify); the battle's notices
// still name them from here.

#include "dialog/Notify.h"

namespace gui {

using Notify = dialog::Notify;

}  // namespace gui
