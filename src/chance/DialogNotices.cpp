/*
 * Fills the dialogs' notice interface with this namespace's panels, so that dialog code can raise
 * them through dialog::ChanceNotices without naming their classes.
 */
#include "chance/DialogNotices.h"

#include <memory>

#include "chance/ChancePanelIllegalGoods.h"
#include "chance/ChancePanelMiningSuccess.h"
#include "chance/ChancePanelNothing.h"
#include "dialog/ChanceNotices.h"

namespace chance {

namespace {

class ChanceNoticesGiven : public dialog::ChanceNotices {
public:
    std::shared_ptr<dialog::Notify> miningFind() const override { return ChancePanelMiningSuccess::create(); }
    std::shared_ptr<dialog::Notify> nothingFound() const override { return ChancePanelNothing::create(); }
    std::shared_ptr<dialog::DialogPrompt> illegalGoods(const Lot& lot) const override {
        return ChancePanelIllegalGoods::create(lot);
    }
};

}  // namespace

// Ownership passes to dialog::ChanceNotices; the object has no fields of its own.
void DialogNotices::install() { dialog::ChanceNotices::install(std::make_unique<ChanceNoticesGiven>()); }

}  // namespace chance
