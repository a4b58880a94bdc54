#pragma once

#include <nlohmann/json_fwd.hpp>
#include <string_view>

#include "run_model/base/EnumNames.h"

// The interface sounds by kind; Other plays the clip the caller gives.
enum class UISFXType { Click = 0, Close = 1, Other = 2 };
template <>
struct EnumNames<UISFXType> {
  static constexpr std::string_view names[] = {"Click", "Close", "Other"};
};

// Scene data names the kind ("Click", "Close", "Other").
bool ReadTemplateField(const nlohmann::json& j, UISFXType& out);
