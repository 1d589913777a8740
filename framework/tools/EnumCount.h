#pragma once
#include <concepts>
#include <type_traits>

namespace QUARN::Util::Tools {

// How many values an enumeration declares, numbered 0 to value - 1 without gaps. C++ cannot list an
// enum's values, so each enum that is picked at random says so beside its declaration:
//   template <> struct QUARN::Util::Tools::EnumCount<PenColor> : std::integral_constant<int, 12> {};
template <class T>
struct EnumCount;

template <class T>
concept CountedEnum = std::is_enum_v<T> && requires {
    { EnumCount<T>::value } -> std::convertible_to<int>;
} &&(EnumCount<T>::value > 0);

}  // namespace QUARN::Util::Tools
