#pragma once

#include <array>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "interface/text/EmojiText.h"

// The rows of the stats panel, in the order of its labels.
enum class PlayerPropertyType {
  MaxHealth = 0,
  LifeRegeneration = 1,
  LifeSteal = 2,
  Damage = 3,
  MeleeDamage = 4,
  RangedDamage = 5,
  PropertyDamage = 6,
  AttackSpeed = 7,
  Crit = 8,
  EngineeringScience = 9,
  Range = 10,
  Armor = 11,
  Dodge = 12,
  Speed = 13,
  Lucky = 14,
  Harvest = 15,
};

// The stats panel: the player's sixteen final stats, each an icon label and
// a value coloured by sign, max HP and dodge with their caps when exceeded.
// It refreshes whenever the run's stats change; the pages place, show and
// hide it.
class UIPlayerAttributes : public engine::Component {
 public:
  static constexpr int kRows = 16;
  // Stat key to row, in the order rows are refreshed.
  static const std::vector<std::pair<std::string, PlayerPropertyType>> StatsDic;

  engine::Ref<EmojiText> MaxHealth, LifeRegeneration, LifeSteal, Damage, MeleeDamage, RangedDamage, PropertyDamage,
      AttackSpeed, Crit, EngineeringScience, Range, Armor, Dodge, Speed, Lucky, Harvest;
  engine::Ref<engine::CanvasGroup> m_Canvas;
  engine::Ref<engine::Text> m_MaxHealthValue, m_LifeRegenerationValue, m_LifeStealValue, m_DamageValue,
      m_MeleeDamageValue, m_RangedDamageValue, m_PropertyDamageValue, m_AttackSpeedValue, m_CritValue,
      m_EngineeringScienceValue, m_RangeValue, m_ArmorValue, m_DodgeValue, m_SpeedValue, m_LuckyValue, m_HarvestValue;

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  void ShowPage(bool show);
  void UpdateStats();
  void AttributesChange(PlayerPropertyType type, int value);
  static engine::Color GetColor(int value);
  void UpdateText(engine::Text* label, engine::Text* valueText, engine::Color color, const std::string& text);
  void InitLanguage();

  // The label and value text of a row (null when the scene left it unset).
  EmojiText* Label(PlayerPropertyType type) const;
  engine::Text* Value(PlayerPropertyType type) const;

 private:
  std::array<engine::Ref<EmojiText>*, kRows> Labels();
  std::array<engine::Ref<engine::Text>*, kRows> Values();
  bool subscribed_ = false;
};
