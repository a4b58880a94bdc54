/*
 * Puts Item on the card list under Key as many times as value says, and takes the same number off
 * again. Both directions leave the list alone when there is no item, so apply and undo stay
 * matched.
 */
#include "run_model/cards/StartingItemEffect.h"

#include <algorithm>

#include "engine/io/Log.h"
#include "run_model/stats/ExtensionsStatic.h"
#include "run_model/text/GameText.h"

std::string StartingItemEffect::GetID() const { return "starting_item"; }

void StartingItemEffect::ApplyTo(EffectDictionary& effects) {
  if (Item == nullptr) {
    // A null card in the list would fail when the run starts and adds it.
    engine::Log::Error("StartingItemEffect " + name + ": no item to add under " + Key);
    return;
  }
  if (auto list = ExtensionsStatic::GetEffect<EffectList<CardBase>>(effects, Key))
    for (int i = 0; i < value; ++i) list->push_back(Item);
}

void StartingItemEffect::UnApplyFrom(EffectDictionary& effects) {
  if (Item == nullptr) return;
  if (auto list = ExtensionsStatic::GetEffect<EffectList<CardBase>>(effects, Key)) {
    for (int i = 0; i < value; ++i) {
      auto it = std::find(list->begin(), list->end(), Item);
      // Each pass drops the first match. With 2 copies left and a value of 3, the third pass finds
      // none and stops, because erasing end() is undefined.
      if (it == list->end()) break;
      list->erase(it);
    }
  }
}

std::vector<std::string> StartingItemEffect::GetArgs() {
  return {std::to_string(value), Item ? GameText::TranslateEffectName(Item->ItemName) : std::string()};
}
