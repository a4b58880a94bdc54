#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "run_model/base/EnumNames.h"
#include "run_model/data/DataAsset.h"
#include "run_model/text/Sign.h"

class CardBase;
class Effect;
class EffectDictionary;

// The kind of card an effect is authored for (PROP is an item).
enum class EffectOwnerType { NONE = 0, CHARACTER = 1, WEAPON = 2, PROP = 3 };
template <>
struct EnumNames<EffectOwnerType> {
  static constexpr std::string_view names[] = {"NONE", "CHARACTER", "WEAPON", "PROP"};
};

// The data set's effect lists by owner kind (`GameData::CharacterEffects`,
// `WeaponEffects`, `PropEffects`), which the authoring check keeps in order.
struct OwnerEffectLists {
  std::vector<Effect*>& Character;
  std::vector<Effect*>& Weapon;
  std::vector<Effect*>& Prop;
};

// Base of every item, weapon, character, difficulty and upgrade effect. Effects
// are shared assets: several cards may list the same object and applying never
// copies it.
class Effect : public DataAsset {
 public:
  int OwnerNumber = 0;
  ::EffectOwnerType EffectOwnerType = ::EffectOwnerType::NONE;
  std::string Key;
  std::string TextKey;
  int value = 0;
  Sign EffectSign = Sign::FROM_VALUE;

  // The fields a data file may set, each under its key.
  template <class V>
  static void Describe(V& v) {
    v.Field("OwnerNumber", &Effect::OwnerNumber);
    v.Field("EffectOwnerType", &Effect::EffectOwnerType);
    v.Field("Key", &Effect::Key);
    v.Field("TextKey", &Effect::TextKey);
    v.Field("value", &Effect::value);
    v.Field("EffectSign", &Effect::EffectSign);
  }

  virtual std::string GetID() const;
  // Apply to (take back from) the run's dictionary: ApplyTo / UnApplyFrom on `RunData::Effects`.
  virtual void Apply();
  virtual void UnApply();
  // Defined in cards/, beside the list it edits.
  virtual void SetOwner(CardBase* card);
  // Authoring check, run by the content tools when the asset changes: lists the
  // effect under its owner kind in the catalogue and drops entries listed
  // under the wrong kind. The running game never calls it.
  virtual void OnValidate(const OwnerEffectLists& lists);
  virtual std::string GetText(bool colored);
  virtual std::vector<std::string> GetArgs();
  // What applying means for each kind; a kind writes only the dictionary it is
  // given. The base adds `value` to the integer under `Key` (and takes it off).
  virtual void ApplyTo(EffectDictionary& effects);
  virtual void UnApplyFrom(EffectDictionary& effects);
};
