#pragma once

#include <string_view>

#include "run_model/base/EnumNames.h"

// Colour of the numbers in an effect's description; FROM_VALUE follows the value's sign.
enum class Sign { POSITIVE = 0, NEGATIVE = 1, NEUTRAL = 2, FROM_VALUE = 3 };
template <>
struct EnumNames<Sign> {
  static constexpr std::string_view names[] = {"POSITIVE", "NEGATIVE", "NEUTRAL", "FROM_VALUE"};
};
