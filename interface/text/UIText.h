#pragma once

#include <functional>
#include <string>
#include <string_view>

// The translation of `term` for a widget; a missing or empty one shows
// empty and is logged once per term, naming the widget that asked.
std::string TranslateForUI(std::string_view term, std::string_view who);

// Each comma-separated part of `list` (an empty part too) through `each`,
// joined again with `by`: the type lines and descriptions of the cards.
std::string MapCommaParts(std::string_view list, std::string_view by,
                          const std::function<std::string(std::string_view)>& each);
