#pragma once
// A bomber: a fighter with the bomber's pictures, launched by a bomber bay.

#include <memory>

#include "battle/Fighter.h"

namespace battle {

class Bomber : public Fighter {
public:
    CORE_CLASS(Bomber, "battle.Bomber", Fighter)

    static std::shared_ptr<Bomber> create();

    void setupImages() override;
};

}  // namespace battle
