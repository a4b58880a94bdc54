#include "interface/text/UIText.h"

#include <set>

#include "engine/core/TestReset.h"
#include "engine/io/Log.h"
#include "run_model/text/GameText.h"

namespace {
std::set<std::string, std::less<>>& Logged() {
  static auto& logged = *new std::set<std::string, std::less<>>();
  return logged;
}
}  // namespace

std::string TranslateForUI(std::string_view term, std::string_view who) {
  std::string text = GameText::Translate(term);
  if (text.empty() && !term.empty() && !Logged().contains(term)) {
    Logged().emplace(term);
    engine::Log::Warning(std::string(who) + ": no translation for \"" + std::string(term) + "\"; shown empty");
  }
  return text;
}

void RegisterUITextTypes() {
  engine::RegisterReset([] { Logged().clear(); });
}
