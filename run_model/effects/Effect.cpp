/*
 * Gives effects their default behaviour, a plain integer change under Key in a dictionary. Apply
 * and UnApply fetch the current run's dictionary and hand it to the virtual ApplyTo and
 * UnApplyFrom, so a kind that overrides those two works through both routes. GetText builds its
 * text from the virtual GetArgs in the same way.
 */
#include "run_model/effects/Effect.h"

#include <algorithm>

#include "run_model/stats/ExtensionsStatic.h"
#include "run_model/stats/RunView.h"
#include "run_model/text/TextService.h"

std::string Effect::GetID() const { return "Effect"; }

void Effect::Apply() {
  EffectDictionary effects = RunView::Current().Effects();
  ApplyTo(effects);
}

void Effect::UnApply() {
  EffectDictionary effects = RunView::Current().Effects();
  UnApplyFrom(effects);
}

void Effect::ApplyTo(EffectDictionary& effects) {
  effects.SetInt(Key, ExtensionsStatic::GetEffect<int>(effects, Key) + value);
}

void Effect::UnApplyFrom(EffectDictionary& effects) {
  effects.SetInt(Key, ExtensionsStatic::GetEffect<int>(effects, Key) - value);
}

void Effect::OnValidate(const OwnerEffectLists& lists) {
  auto listOf = [&lists](::EffectOwnerType type) -> std::vector<Effect*>* {
    switch (type) {
      case ::EffectOwnerType::CHARACTER: return &lists.Character;
      case ::EffectOwnerType::WEAPON: return &lists.Weapon;
      case ::EffectOwnerType::PROP: return &lists.Prop;
      case ::EffectOwnerType::NONE: break;
    }
    return nullptr;
  };
  if (auto* own = listOf(EffectOwnerType))
    if (std::find(own->begin(), own->end(), this) == own->end()) own->push_back(this);
  // An effect changed from WEAPON to PROP was added to Prop above and leaves Weapon here; one set
  // to NONE leaves all three lists. Null entries go too, tested before the pointer is followed.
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
  // A value of 3 gives POSITIVE, 0 NEUTRAL and -3 NEGATIVE; an authored sign is kept.
  if (sign == Sign::FROM_VALUE) sign = value > 0 ? Sign::POSITIVE : value == 0 ? Sign::NEUTRAL : Sign::NEGATIVE;
  return TextService::GetText(term, GetArgs(), sign, colored);
}

std::vector<std::string> Effect::GetArgs() { return {std::to_string(value)}; }
