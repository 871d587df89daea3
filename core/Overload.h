#pragma once
// Picks one function of an overload set by its parameter types, so registering an
// overloaded operation reads as what it is:
//
//   b.method("add", core::overload<const EntityPtr&>(&EntityLayer::add));
//
// rather than static_cast<void (EntityLayer::*)(const EntityPtr&)>(&EntityLayer::add).
// Works for members (const or not) and static functions alike.

namespace core {

template <class... A> struct Overload {
    template <class R, class C> constexpr auto operator()(R (C::*f)(A...)) const { return f; }
    template <class R, class C> constexpr auto operator()(R (C::*f)(A...) const) const { return f; }
    template <class R> constexpr auto operator()(R (*f)(A...)) const { return f; }
};

template <class... A> inline constexpr Overload<A...> overload{};

}  // namespace core
