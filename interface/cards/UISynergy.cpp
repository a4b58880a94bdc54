/*
 * Turns a weapon class and a held count into one set line of the detail card. InitSynergy finds
 * the first set of that class, writes the translated class name, then builds one text row per
 * bonus level, greying those that do not apply.
 */
#include "interface/cards/UISynergy.h"

#include <set>

#include "engine/core/GameObject.h"
#include "engine/core/TestReset.h"
#include "engine/core/TypeRegistry.h"
#include "engine/io/Log.h"
#include "engine/render/Material.h"
#include "interface/text/UIText.h"
#include "run_model/effects/Effect.h"
#include "run_model/effects/SuitCardEffect.h"
#include "run_model/run/ItemService.h"
#include "run_model/text/GameText.h"

namespace {
std::set<CardType>& LoggedWithoutSet() {
  // The set is allocated once and never destroyed, so it stays usable during static destruction at
  // exit; the registered reset only empties it.
  static auto& logged = *new std::set<CardType>();
  return logged;
}

// The search resumes after the inserted text, so a replacement that contains the searched text
// cannot loop. The searched text must not be empty.
void ReplaceAll(std::string& text, std::string_view from, std::string_view to) {
  for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
    text.replace(at, from.size(), to);
}
}  // namespace

bool UISynergy::InitSynergy(CardType type, int count) {
  const SuitCardEffect* set = nullptr;
  if (const ItemService* items = ItemService::Instance()) {
    for (const SuitCardEffect* s : items->Sets)
      if (s && s->WeaponClass == type) {
        set = s;
        break;
      }
  }
  if (!set) {
    if (LoggedWithoutSet().insert(type).second)
      engine::Log::Warning("UISynergy: no set is defined for class " + std::to_string(static_cast<int>(type)) +
                           "; its line is skipped");
    gameObject()->SetActive(false);
    return false;
  }
  // An earlier call may have hidden this line for a class without a set.
  gameObject()->SetActive(true);
  if (SynergyName) {
    const auto name = GameText::CardTypeName.find(type);
    SynergyName->SetText(name == GameText::CardTypeName.end() ? std::string()
                                                              : TranslateForUI(name->second, "UISynergy"));
  }
  builder.clear();
  const int bonuses = static_cast<int>(set->SetBonuses.size());
  // Level i stands for i + 2 weapons, and just one level is lit: four weapons light i = 2, shown
  // as (4). With five levels, seven weapons match none exactly, so the last one, (6), is lit.
  for (int i = 0; i < bonuses; ++i) {
    // More weapons than the largest set light the last level.
    const bool active = count == i + 2 || (count > 6 && i == bonuses - 1);
    std::string line = "(" + std::to_string(i + 2) + ") ";
    const auto& effects = set->SetBonuses[static_cast<size_t>(i)].Effects;
    for (size_t e = 0; e < effects.size(); ++e) {
      if (!effects[e]) continue;
      std::string text = effects[e]->GetText(true);
      if (!active) {
        // Inner colour tags override the grey wrapped around the row, so they have to be turned
        // grey themselves.
        ReplaceAll(text, "<color=#28D121>", "<color=grey>");
        ReplaceAll(text, "<color=red>", "<color=grey>");
      }
      line += text;
      if (!text.empty() && e + 1 < effects.size()) line += ",";
    }
    builder += active ? line : "<color=grey>" + line + "</color>";
    builder += "\r\n";
  }
  if (SynergyDescription) SynergyDescription->SetText(builder);
  return true;
}

void RegisterUISynergyTypes() {
  ARENA_REGISTER_TYPE(UISynergy, ARENA_FIELD(SynergyName), ARENA_FIELD(SynergyDescription));
  engine::RegisterReset([] { LoggedWithoutSet().clear(); });
}
