#pragma once
// The market rules of one place: for every commodity (by short name) and for each of 64
// ship slots ("ship0" to "ship63"), a price multiplier and whether the place sells it.
// Space maps read theirs from their "galaxy.dat" record, dock locations from their
// "trade.dat" record, and the docked scene copies the current solar system's rules and
// reads the landing record over them. A record changes the rules through a good's short
// name with a multiplier, "forsale" (only these) and "notforsale" (all but these).
//
// The galaxy holds thousands of these, one for every dock location, so a pricing keeps
// only what can differ between places: one multiplier per commodity and one sale flag per
// name. The names themselves, and the lookup from a name to its position, are made once
// for a commodity table and shared by every pricing made while it stands. Ship slots never
// take a multiplier from a record, so theirs is always 1.

#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "core/Object.h"

namespace definitions::world {

class SalePricing : public core::Object {
public:
    // Registered as "base.SalePricing", its name before it moved here: JSON naming it reads back as
    // this class (docs/architecture.md, names registered under another package).
    CORE_CLASS(SalePricing, "base.SalePricing", core::Object)

    static constexpr int SHIP_SLOTS = 64;

    static std::shared_ptr<SalePricing> create();
    // Every commodity sold at multiplier 1, every ship slot at 1 and not sold; loads the
    // commodity table when it is not loaded yet.
    void construct();

    // Applies the record's keys; multipliers compound when a pricing parses twice.
    virtual void parseFrom(const core::DynMap& record);
    // The items of a list text: brackets dropped, split at commas, trimmed; none gives none.
    virtual std::vector<std::string> parseArraySyntax(const std::string* text) const;
    // A new pricing with this one's commodity rules; its ship slots keep their start values.
    virtual std::shared_ptr<SalePricing> getCopy() const;

    // The multiplier of a name, 0 for a name without one.
    double priceOf(const std::string& name) const;
    bool isAllowed(const std::string& name) const;

    // Short names, in template order.
    const std::vector<std::string>& allCommodities() const;
    // "ship0" ... "ship63".
    const std::vector<std::string>& allShips() const;

private:
    // The names a pricing rules: the commodities' short names, then the ship slots.
    struct Names {
        std::vector<std::string> commodities;
        std::vector<std::string> ships;
        std::unordered_map<std::string, std::size_t> position;  // commodities from 0, ships after them
    };
    static std::shared_ptr<const Names> namesOfCommodityTable();
    // The position of a name among the commodities and ship slots, or none.
    const std::size_t* positionOf(const std::string& name) const;
    void allow(const std::string& name, bool sold);

    std::shared_ptr<const Names> names_;
    std::vector<double> multipliers_;  // one per commodity
    std::vector<bool> sold_;           // one per commodity and ship slot
    // Names a sale list gives that are neither a commodity nor a ship slot: kept, never read
    // by the market.
    std::map<std::string, bool> otherNames_;
};

}  // namespace definitions::world
