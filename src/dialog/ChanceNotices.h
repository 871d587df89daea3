#pragma once
// The chance encounters' notices that a dialog raises: what a mining run brings back and the
// smuggler's offer met while hiding out. The encounters stand above the dialogs and give their
// makers once at start-up (install). Without them no such notice is raised.

#include <memory>

#include "core/Installed.h"

namespace definitions::commodity {
class CommodityDefinition;
}

namespace dialog {

class DialogPrompt;
class Notify;

class ChanceNotices : public core::Installed<ChanceNotices> {
public:
    using Lot = std::shared_ptr<definitions::commodity::CommodityDefinition>;

    ChanceNotices() = default;
    ChanceNotices(const ChanceNotices&) = delete;
    ChanceNotices& operator=(const ChanceNotices&) = delete;
    virtual ~ChanceNotices() = default;

    // A mining run's find, put into the hold.
    virtual std::shared_ptr<Notify> miningFind() const { return nullptr; }
    // A search or a run that brought nothing back.
    virtual std::shared_ptr<Notify> nothingFound() const { return nullptr; }
    // A smuggler offers the lot.
    virtual std::shared_ptr<DialogPrompt> illegalGoods(const Lot& /*lot*/) const { return nullptr; }
};

}  // namespace dialog
