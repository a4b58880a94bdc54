#pragma once

#include <optional>
#include <string_view>

// Names of an enumeration's values, indexed by value (every data enumeration
// runs 0, 1, 2, ...). Each enumeration's header specialises this next to the
// enumeration; the data files write values by these names.
template <class E>
struct EnumNames;

template <class E>
std::string_view EnumName(E value) {
  const auto& names = EnumNames<E>::names;
  auto index = static_cast<std::size_t>(value);
  return index < std::size(names) ? names[index] : std::string_view{};
}

template <class E>
std::optional<E> EnumFromName(std::string_view name) {
  const auto& names = EnumNames<E>::names;
  for (std::size_t i = 0; i < std::size(names); ++i) {
    if (names[i] == name) return static_cast<E>(i);
  }
  return std::nullopt;
}
