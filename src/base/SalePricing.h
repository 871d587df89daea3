#pragma once
// The market rules of one place: for every commodity (by short name) and for each of 64
// ship slots ("ship0" to "ship63"), a price multiplier and whether the place sells it.
// Space maps read theirs from their "galaxy.dat" record, dock locations from their
// "trade.dat" record, and the docked scene copies the current solar system's rules and
// reads the landing record over them. A record changes the rules through a good's short
// name with a multiplier, "forsale" (only these) and "notforsale" (all but these).

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/Object.h"

namespace base {

class SalePricing : public core::Object {
public:
    CORE_CLASS(SalePricing, "base.SalePricing", core::Object)

    static constexpr int SHIP_SLOTS = 64;

    std::vector<std::string> allCommodities;  // short names, in template order
    std::vector<std::string> allShips;        // "ship0" ... "ship63"
    std::map<std::string, double> prices;     // multiplier by name
    std::map<std::string, bool> allowed;      // sold here, by name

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
};

}  // namespace base
