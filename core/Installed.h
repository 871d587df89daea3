#pragma once
// The one object of an interface that a lower package declares and a higher one gives at
// start-up (init::Main), for the lower package to ask what only the higher knows. Until one is
// given, and after install(nullptr), the interface's own default answers: it says no and does
// nothing. An interface names itself: `class PortView : public core::Installed<PortView>`.

#include <memory>

namespace core {

template <class Interface> class Installed {
public:
    static const Interface& installed() { return *slot(); }
    static void install(std::unique_ptr<const Interface> given) {
        slot() = given ? std::move(given) : std::make_unique<const Interface>();
    }

private:
    static std::unique_ptr<const Interface>& slot() {
        static std::unique_ptr<const Interface> given = std::make_unique<const Interface>();
        return given;
    }
};

}  // namespace core
