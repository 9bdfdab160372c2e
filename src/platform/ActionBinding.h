#pragma once
#include <cmath>
#include <limits>
#include <string>
#include <tuple>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

namespace yr {

using ActionArg = std::variant<double, bool, std::string>;
enum class ArgKind { Number, Bool, Text };

// The numbers one parameter of a bound operation accepts, both ends included.
struct ArgRange {
    double min = 0;
    double max = 0;
};

// How a bound operation's parameter types map onto the argument kinds of content and scripts.
namespace binding {

template <class P>
using Plain = std::remove_cvref_t<P>;

template <class P>
constexpr ArgKind KindOf() {
    using T = Plain<P>;
    if constexpr (std::is_same_v<T, bool>) {
        return ArgKind::Bool;
    } else if constexpr (std::is_same_v<T, std::string>) {
        return ArgKind::Text;
    } else {
        static_assert(std::is_arithmetic_v<T> || std::is_enum_v<T>,
                      "a bound parameter must be a number, an enumeration, bool or text");
        return ArgKind::Number;
    }
}

// What the parameter's own type can hold: a declared range must lie within it.
template <class P>
constexpr ArgRange TypeLimits() {
    using T = Plain<P>;
    if constexpr (std::is_enum_v<T>) {
        return TypeLimits<std::underlying_type_t<T>>();
    } else {
        return {static_cast<double>(std::numeric_limits<T>::lowest()),
                static_cast<double>(std::numeric_limits<T>::max())};
    }
}

template <class P>
Plain<P> Convert(const ActionArg& arg) {
    using T = Plain<P>;
    if constexpr (std::is_same_v<T, bool> || std::is_same_v<T, std::string>) {
        return std::get<T>(arg);
    } else if constexpr (std::is_enum_v<T>) {
        return static_cast<T>(static_cast<std::underlying_type_t<T>>(std::get<double>(arg)));
    } else if constexpr (std::is_integral_v<T>) {
        return static_cast<T>(std::llround(std::get<double>(arg)));
    } else {
        return static_cast<T>(std::get<double>(arg));
    }
}

template <class Signature>
struct Traits;

// A free function: no object runs it.
template <class R, class... P>
struct Traits<R (*)(P...)> {
    using Target = void;
    using Params = std::tuple<P...>;
    template <auto F, size_t... I>
    static void Call(void*, const std::vector<ActionArg>& a, std::index_sequence<I...>) {
        F(Convert<P>(a[I])...);
    }
};

// A member: it runs on the object the feature built for its class.
template <class R, class T, class... P>
struct Traits<R (T::*)(P...)> {
    using Target = T;
    using Params = std::tuple<P...>;
    template <auto F, class Object, size_t... I>
    static void Call(void* target, const std::vector<ActionArg>& a, std::index_sequence<I...>) {
        (static_cast<Object*>(target)->*F)(Convert<P>(a[I])...);
    }
};

template <class R, class T, class... P>
struct Traits<R (T::*)(P...) const> : Traits<R (T::*)(P...)> {};

template <auto F>
using ClassOf = typename Traits<decltype(F)>::Target;

template <class Tuple, size_t... I>
std::vector<ArgKind> Kinds(std::index_sequence<I...>) {
    return {KindOf<std::tuple_element_t<I, Tuple>>()...};
}

// The type limits of the number parameters, in order.
template <class Tuple, size_t... I>
std::vector<ArgRange> NumberLimits(std::index_sequence<I...>) {
    std::vector<ArgRange> limits;
    (
        [&] {
            using P = std::tuple_element_t<I, Tuple>;
            if constexpr (KindOf<P>() == ArgKind::Number) limits.push_back(TypeLimits<P>());
        }(),
        ...);
    return limits;
}

}  // namespace binding
}  // namespace yr
