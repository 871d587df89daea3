#pragma once
// The bar of the port the player is docked at: one row per person, the port's random
// patrons (kept for a minute of world time, so reopening the bar shows the same faces), the
// people the current mission places here and the givers of the side missions offered here.
// People of an accepted mission head the list; the rest follow in their drawn order.

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "core/Dynamic.h"
#include "panels/PanelBase.h"

namespace base {
class BarPeople;
}
namespace definitions::quest {
class BarPerson;
}

namespace panels {

class BarItem;

class BarPanel : public PanelBase {
public:
    CORE_CLASS(BarPanel, "panels.BarPanel", PanelBase)

    static constexpr int PATRONS_MAX_AGE = 6000;  // world ticks the patrons stay
    static constexpr int FEWEST_PATRONS = 4;
    static constexpr int MOST_PATRONS = 10;

    static std::shared_ptr<BarPanel> create();
    void construct();

    std::vector<std::shared_ptr<BarItem>> allBarItems;
    std::shared_ptr<core::DynArray> barPeople;  // the port's patrons, shared with the world's timed data

    std::string panelName() const override { return "bar"; }
    void _update() override;
    void _remove() override;
    void _removeRegardless() override;
    // Whether row a goes before row b: accepted missions first, then by the drawn order.
    virtual bool sortBarPerson(const BarItem& a, const BarItem& b) const;
    // Stacks the rows, each where the one above ends, and sizes the scroll content.
    virtual void arrangeItems();
    virtual void createBarPerson(const std::shared_ptr<definitions::quest::BarPerson>& person);

    static std::string patronsKey(int dock) { return "barpeople_" + std::to_string(dock); }
    static int giverOrder(int templateNumber);

private:
    void loadPatrons(int dock, int port);
    // Seats a drawn patron under a name no one in the bar bears; false when his kind has none left.
    static bool seatUnderAFreeName(definitions::quest::BarPerson& person, std::set<std::string>& seated);
    static std::shared_ptr<definitions::quest::BarPerson> patronOfAnotherKind(const base::BarPeople& table,
                                                                             std::set<std::string>& seated);
    void clipTree(qor::game::Entity& e) const;
    void untie();
};

}  // namespace panels
