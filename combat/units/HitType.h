#pragma once

#include <string_view>

#include "run_model/base/EnumNames.h"

// The kind of a damage event: a killing critical hit that also paid out
// materials is told apart so the floating text can show it.
enum class HitType { NORMAL = 0, GOLD_ON_CRIT_KILL = 1 };
template <>
struct EnumNames<HitType> {
  static constexpr std::string_view names[] = {"NORMAL", "GOLD_ON_CRIT_KILL"};
};
