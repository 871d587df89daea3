#pragma once
// An operation reachable by name, bound from its member function (or static function):
// what ClassBuilder::method stores as MethodInfo::call.
//
// Each Dynamic argument converts to its parameter's type the way a field does
// (Convert<T>::from), and the result converts back (Convert<R>::to; a void result reads as
// null). A caller may pass fewer arguments than the function has: a missing argument, or a
// null one, takes the default stated at registration for the last parameters; any other
// missing argument converts from null (0, false, "", no object). Extra arguments are ignored.
// Parameters are values, or objects by shared_ptr: a by-name caller can always pass null,
// so an object reference parameter could not be filled soundly.
//
// Operations reachable by name, and why. The engine and the game call each other through
// typed C++ calls; an operation is registered only when something reaches it by its name,
// for one of the three reasons below. A new class that has such an operation registers it
// from its member function in its CORE_REGISTER block and adds its row here; every other
// operation stays a plain C++ member. getFields is never registered: the codec calls it
// as the virtual it is.
//
// 1. Code calls it by name on an object whose class it does not know.
//      qor.editor.GameEditor     handleDragStart, handleDragEnd  Entity::copy hands the editor's
//                                                                handlers to a copied entity's
//                                                                Draggable (register with the editor)
// 2. A debug aid, there for a developer to reach by name (the game calls none of them but
//    the frame loop's per-frame hooks).
//      qor.Debug                 every drawing entry point, Assert
//      logic.DebugTools          traceCallStack, perFrameTrace, updateInfoText
//      logic.GCStats             update
// 3. The engine's by-name interface: what it offers to callers that hold its objects as
//    untyped values (an entity kept in `vars`, a codec or reader passed around as an object).
//      qor.game.Entity           remove (runHooks = true)
//      qor.game.EntityAnimator   update
//      qor.game.EntityBounds     update, set
//      qor.json.JSON             encode, decode (strict = true: a null flag reads as strict)
//      qor.tools.ConfigFile      setup, getHash
//      qor.tools.Reflection      copy, encode, decode
//      qor.tools.Misc            mapLevelToProbability
//      qor.tools.ScreenRotation  update

#include <cstddef>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

#include "core/Convert.h"
#include "core/Dynamic.h"

namespace core {

class Object;

namespace binding {

// The parameter list, result and owning class of a member or static function.
template <class F> struct Signature;
template <class R, class C, class... A> struct Signature<R (C::*)(A...)> {
    using Result = R;
    using Owner = C;
    using Params = std::tuple<A...>;
};
template <class R, class C, class... A> struct Signature<R (C::*)(A...) const> : Signature<R (C::*)(A...)> {};
template <class R, class C, class... A> struct Signature<R (C::*)(A...) noexcept> : Signature<R (C::*)(A...)> {};
template <class R, class C, class... A>
struct Signature<R (C::*)(A...) const noexcept> : Signature<R (C::*)(A...)> {};
template <class R, class... A> struct Signature<R (*)(A...)> {
    using Result = R;
    using Owner = void;
    using Params = std::tuple<A...>;
};
template <class R, class... A> struct Signature<R (*)(A...) noexcept> : Signature<R (*)(A...)> {};

template <class F>
concept Bindable = requires { typename Signature<F>::Params; };

// What a converted argument is held as for the length of the call: its plain type, or the
// text behind a string_view parameter.
template <class P>
using Held = std::conditional_t<std::is_same_v<std::remove_cvref_t<P>, std::string_view>, std::string,
                                std::remove_cvref_t<P>>;

template <class V>
concept Convertible = requires(const Dynamic& d, const V& v) {
    { Convert<V>::from(d) } -> std::convertible_to<V>;
    Convert<V>::to(v);
};

template <class Params, std::size_t First, class Seq> struct HeldTail;
template <class Params, std::size_t First, std::size_t... K>
struct HeldTail<Params, First, std::index_sequence<K...>> {
    using type = std::tuple<Held<std::tuple_element_t<First + K, Params>>...>;
};

}  // namespace binding

template <class T, class F, std::size_t DefaultCount> class MethodBinding {
    using Sig = binding::Signature<F>;
    using Params = typename Sig::Params;
    using Result = typename Sig::Result;
    static constexpr std::size_t arity = std::tuple_size_v<Params>;
    static_assert(DefaultCount <= arity, "more defaults than parameters");
    static constexpr std::size_t firstDefault = arity - DefaultCount;

public:
    // The stated values of the last DefaultCount parameters, held as those parameters.
    using Defaults = typename binding::HeldTail<Params, firstDefault, std::make_index_sequence<DefaultCount>>::type;

    template <class... D>
    MethodBinding(F fn, D&&... defaults) : fn_(fn), defaults_(std::forward<D>(defaults)...) {
        static_assert(std::is_void_v<typename Sig::Owner> || std::is_base_of_v<typename Sig::Owner, T>,
                      "an operation of another class");
        static_assert(std::is_void_v<Result> || binding::Convertible<std::remove_cvref_t<Result>>,
                      "the result has no Dynamic form (core::Convert)");
    }

    Dynamic operator()(Object& o, const std::vector<Dynamic>& args) const {
        return call(o, args, std::make_index_sequence<arity>());
    }

private:
    template <std::size_t I> auto argument(const std::vector<Dynamic>& args) const {
        using H = binding::Held<std::tuple_element_t<I, Params>>;
        static_assert(binding::Convertible<H>,
                      "a parameter with no Dynamic form: take values, or objects by shared_ptr");
        static const Dynamic none;
        const Dynamic& given = I < args.size() ? args[I] : none;
        if constexpr (I >= firstDefault) {
            if (given.isNull()) return H(std::get<I - firstDefault>(defaults_));
        }
        return H(Convert<H>::from(given));
    }

    template <std::size_t... I>
    Dynamic call(Object& o, const std::vector<Dynamic>& args, std::index_sequence<I...>) const {
        // Converted first, in order, and kept alive until the call returns.
        std::tuple<binding::Held<std::tuple_element_t<I, Params>>...> held{argument<I>(args)...};
        const auto invoke = [&]() -> Result {
            if constexpr (std::is_void_v<typename Sig::Owner>) {
                return fn_(pass<I>(held)...);
            } else {
                return (static_cast<T&>(o).*fn_)(pass<I>(held)...);
            }
        };
        if constexpr (std::is_void_v<Result>) {
            invoke();
            return Dynamic();
        } else {
            return Convert<std::remove_cvref_t<Result>>::to(invoke());
        }
    }

    // A held argument as its parameter takes it: by reference, or moved into a value.
    template <std::size_t I, class Held> static decltype(auto) pass(Held& held) {
        if constexpr (std::is_lvalue_reference_v<std::tuple_element_t<I, Params>>) return (std::get<I>(held));
        else return std::move(std::get<I>(held));
    }

    F fn_;
    Defaults defaults_;
};

}  // namespace core
