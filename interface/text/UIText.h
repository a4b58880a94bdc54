#pragma once

#include <string>
#include <string_view>

// The translation of `term` for a widget; a missing or empty one shows
// empty and is logged once per term, naming the widget that asked.
std::string TranslateForUI(std::string_view term, std::string_view who);
