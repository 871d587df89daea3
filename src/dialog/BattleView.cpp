/*
 * Keeps the one BattleView given to install and lends it out by reference. With none given, a
 * shared default instance answers instead.
 */
#include "dialog/BattleView.h"

namespace dialog {

namespace {

std::unique_ptr<BattleView>& givenBattleView() {
    static std::unique_ptr<BattleView> given;
    return given;
}

}  // namespace

const BattleView& BattleView::installed() {
    static const BattleView none;
    const auto& given = givenBattleView();
    return given ? *given : none;
}

void BattleView::install(std::unique_ptr<BattleView> view) { givenBattleView() = std::move(view); }

}  // namespace dialog
