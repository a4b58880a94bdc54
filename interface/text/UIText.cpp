/*
 * Turns terms into display text and rewrites comma-separated lists one part at a time.
 */
#include "interface/text/UIText.h"

#include <algorithm>
#include <set>

#include "engine/core/TestReset.h"
#include "engine/io/Log.h"
#include "run_model/text/GameText.h"

namespace {
std::set<std::string, std::less<>>& Logged() {
  // Allocated and never freed, so it outlives every static destructor.
  static auto& logged = *new std::set<std::string, std::less<>>();
  return logged;
}
}  // namespace

std::string TranslateForUI(std::string_view term, std::string_view who) {
  std::string text = GameText::Translate(term);
  // The set holds terms only: a second widget asking for the same missing term logs nothing.
  if (text.empty() && !term.empty() && !Logged().contains(term)) {
    Logged().emplace(term);
    engine::Log::Warning(std::string(who) + ": no translation for \"" + std::string(term) + "\"; shown empty");
  }
  return text;
}

std::string MapCommaParts(std::string_view list, std::string_view by,
                          const std::function<std::string(std::string_view)>& each) {
  std::string out;
  // "a," gives "a" and then "": at start 2, equal to the size, <= still admits the empty last
  // part.
  for (std::size_t start = 0; start <= list.size();) {
    const std::size_t comma = std::min(list.find(',', start), list.size());
    if (start > 0) out += by;
    out += each(list.substr(start, comma - start));
    start = comma + 1;
  }
  return out;
}

void RegisterUITextTypes() {
  engine::RegisterReset([] { Logged().clear(); });
}
