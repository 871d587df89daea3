#include "battle/DropCargoNotify.h"

namespace battle {

std::shared_ptr<DropCargoNotify> DropCargoNotify::create() {
    auto prompt = std::make_shared<DropCargoNotify>();
    prompt->construct();
    return prompt;
}

CORE_REGISTER(DropCargoNotify) {}

}  // namespace battle
