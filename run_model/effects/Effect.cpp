#include "run_model/effects/Effect.h"

#include <algorithm>

#include "run_model/cards/CardBase.h"
#include "run_model/stats/ExtensionsStatic.h"
#include "run_model/content/GameData.h"
#include "run_model/run/RunData.h"
#include "run_model/text/TextService.h"

std::string Effect::GetID() const { return "Effect"; }

void Effect::Apply() {
  RunData::Effects.SetInt(Key, ExtensionsStatic::GetEffect<int>(RunData::Effects, Key) + value);
}

void Effect::UnApply() {
  RunData::Effects.SetInt(Key, ExtensionsStatic::GetEffect<int>(RunData::Effects, Key) - value);
}

void Effect::SetOwner(CardBase* card) {
  if (card == nullptr) return;
  auto& effects = card->Effects;
  effects.erase(std::remove(effects.begin(), effects.end(), nullptr), effects.end());
  if (std::find(effects.begin(), effects.end(), this) == effects.end()) effects.push_back(this);
}

void Effect::OnValidate(GameData& data) {
  auto listOf = [&data](::EffectOwnerType type) -> std::vector<Effect*>* {
    switch (type) {
      case ::EffectOwnerType::CHARACTER: return &data.CharacterEffects;
      case ::EffectOwnerType::WEAPON: return &data.WeaponEffects;
      case ::EffectOwnerType::PROP: return &data.PropEffects;
      case ::EffectOwnerType::NONE: break;
    }
    return nullptr;
  };
  if (auto* own = listOf(EffectOwnerType))
    if (std::find(own->begin(), own->end(), this) == own->end()) own->push_back(this);
  for (auto type : {::EffectOwnerType::CHARACTER, ::EffectOwnerType::WEAPON, ::EffectOwnerType::PROP}) {
    auto* list = listOf(type);
    list->erase(std::remove_if(list->begin(), list->end(),
                               [type](Effect* effect) { return effect == nullptr || effect->EffectOwnerType != type; }),
                list->end());
  }
}

std::string Effect::GetText(bool colored) {
  const std::string& term = TextKey.empty() ? Key : TextKey;
  Sign sign = EffectSign;
  if (sign == Sign::FROM_VALUE) sign = value > 0 ? Sign::POSITIVE : value == 0 ? Sign::NEUTRAL : Sign::NEGATIVE;
  return TextService::GetText(term, GetArgs(), sign, colored);
}

std::vector<std::string> Effect::GetArgs() { return {std::to_string(value)}; }
