/*
 * Applying puts a pointer to this shared effect in the "weapon_class_bonus" list and changes no
 * stat here.
 */
#include "run_model/effects/ClassBonusEffect.h"

#include "run_model/effects/EffectLists.h"
#include "run_model/text/GameText.h"

std::string ClassBonusEffect::GetID() const { return "class_bonus"; }

void ClassBonusEffect::ApplyTo(EffectDictionary& effects) {
  EffectLists::Join<ClassBonusEffect>(effects, "weapon_class_bonus", this);
}

void ClassBonusEffect::UnApplyFrom(EffectDictionary& effects) {
  EffectLists::Leave<ClassBonusEffect>(effects, "weapon_class_bonus", this);
}

std::vector<std::string> ClassBonusEffect::GetArgs() {
  // A card type missing from the name table gives an empty third argument, so the text still gets
  // three.
  auto type = GameText::CardTypeName.find(CardType);
  std::string typeName = type == GameText::CardTypeName.end() ? "" : GameText::Translate(type->second);
  return {std::to_string(value), GameText::TranslateEffectName(StatDisplayedName), typeName};
}
