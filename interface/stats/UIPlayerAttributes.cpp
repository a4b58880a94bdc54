/*
 * Fills a panel of sixteen stat rows and keeps it in step with the run's stats. A
 * PlayerPropertyType's number is the row index into the text table, Labels and Values, so all of
 * these must share the enum's order. Awake finds the value texts and subscribes to onUpdateStats,
 * Start writes the translated names, and OnDestroy unsubscribes. An update goes from UpdateStats
 * over StatsDic to AttributesChange, which picks text and colour, and on to UpdateText.
 */
#include "interface/stats/UIPlayerAttributes.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/io/Log.h"
#include "engine/render/Material.h"
#include "interface/text/UIText.h"
#include "run_model/events/EventHelper.h"
#include "run_model/run/RunData.h"
#include "run_model/stats/ExtensionsStatic.h"
#include "run_model/text/GameText.h"

using engine::Color;
using engine::Text;

namespace {
// {0} takes the translated name of term. The bracketed number is an icon key for EmojiText, not
// the row: row 3, Damage, uses [4].
struct RowText {
  const char* format;  // the icon token, three spaces, the name
  const char* term;
};
// By row (PlayerPropertyType order).
constexpr RowText kRowTexts[UIPlayerAttributes::kRows] = {
    {"[9]   {0}", "Txt_Stats_Name_MaxHP"},           {"[14]   {0}", "Txt_Stats_Name_HPRegeneration"},
    {"[2]   {0}", "Txt_Stats_Name_LifeSteal"},       {"[4]   {0}", "Txt_Stats_Name_Damage"},
    {"[11]   {0}", "Txt_Stats_Name_MeleeDamage"},    {"[13]   {0}", "Txt_Stats_Name_RangedDamage"},
    {"[6]   {0}", "Txt_Stats_Name_ElementalDamage"}, {"[1]   {0}", "Txt_Stats_Name_AttackSpeed"},
    {"[3]   {0}", "Txt_Stats_Name_CritChance"},      {"[7]   {0}", "Txt_Stats_Name_Engineering"},
    {"[12]   {0}", "Txt_Stats_Name_Range"},          {"[0]   {0}", "Txt_Stats_Name_Armor"},
    {"[5]   {0}", "Txt_Stats_Name_Dodge"},           {"[15]   {0}", "Txt_Stats_Name_Speed"},
    {"[10]   {0}", "Txt_Stats_Name_Luck"},           {"[8]   {0}", "Txt_Stats_Name_Harvesting"},
};
}  // namespace

// The order differs from the enum's, which does not matter because each entry carries its own row.
// All sixteen rows appear once; a row left out would not be refreshed by UpdateStats.
const std::vector<std::pair<std::string, PlayerPropertyType>> UIPlayerAttributes::StatsDic = {
    {"stat_max_hp", PlayerPropertyType::MaxHealth},
    {"stat_armor", PlayerPropertyType::Armor},
    {"stat_crit_chance", PlayerPropertyType::Crit},
    {"stat_luck", PlayerPropertyType::Lucky},
    {"stat_attack_speed", PlayerPropertyType::AttackSpeed},
    {"stat_elemental_damage", PlayerPropertyType::PropertyDamage},
    {"stat_hp_regeneration", PlayerPropertyType::LifeRegeneration},
    {"stat_lifesteal", PlayerPropertyType::LifeSteal},
    {"stat_melee_damage", PlayerPropertyType::MeleeDamage},
    {"stat_percent_damage", PlayerPropertyType::Damage},
    {"stat_dodge", PlayerPropertyType::Dodge},
    {"stat_engineering", PlayerPropertyType::EngineeringScience},
    {"stat_range", PlayerPropertyType::Range},
    {"stat_ranged_damage", PlayerPropertyType::RangedDamage},
    {"stat_speed", PlayerPropertyType::Speed},
    {"stat_harvesting", PlayerPropertyType::Harvest},
};

// Gives pointers to the member Refs rather than to the texts, so that one loop can walk the rows
// by index.
std::array<engine::Ref<EmojiText>*, UIPlayerAttributes::kRows> UIPlayerAttributes::Labels() {
  return {
      &MaxHealth, &LifeRegeneration,   &LifeSteal, &Damage, &MeleeDamage, &RangedDamage, &PropertyDamage, &AttackSpeed,
      &Crit,      &EngineeringScience, &Range,     &Armor,  &Dodge,       &Speed,        &Lucky,          &Harvest};
}

// Awake stores the found texts through these pointers, so a swapped pair would show one stat's
// number beside another's name.
std::array<engine::Ref<Text>*, UIPlayerAttributes::kRows> UIPlayerAttributes::Values() {
  return {&m_MaxHealthValue,      &m_LifeRegenerationValue,
          &m_LifeStealValue,      &m_DamageValue,
          &m_MeleeDamageValue,    &m_RangedDamageValue,
          &m_PropertyDamageValue, &m_AttackSpeedValue,
          &m_CritValue,           &m_EngineeringScienceValue,
          &m_RangeValue,          &m_ArmorValue,
          &m_DodgeValue,          &m_SpeedValue,
          &m_LuckyValue,          &m_HarvestValue};
}

EmojiText* UIPlayerAttributes::Label(PlayerPropertyType type) const {
  const int row = static_cast<int>(type);
  if (row < 0 || row >= kRows) return nullptr;
  // Labels is not const because it hands out writable pointers; this only reads through one, so
  // the cast changes nothing.
  return const_cast<UIPlayerAttributes*>(this)->Labels()[static_cast<size_t>(row)]->get();
}

Text* UIPlayerAttributes::Value(PlayerPropertyType type) const {
  const int row = static_cast<int>(type);
  if (row < 0 || row >= kRows) return nullptr;
  return const_cast<UIPlayerAttributes*>(this)->Values()[static_cast<size_t>(row)]->get();
}

void UIPlayerAttributes::Awake() {
  // The panel starts invisible and lets clicks through until ShowPage(true). A missing canvas
  // group is tolerated here and there.
  m_Canvas = gameObject()->GetComponent<engine::CanvasGroup>();
  if (m_Canvas) {
    m_Canvas->SetAlpha(0.0f);
    m_Canvas->SetBlocksRaycasts(false);
    m_Canvas->SetInteractable(false);
  }
  auto labels = Labels();
  auto values = Values();
  for (int row = 0; row < kRows; ++row) {
    EmojiText* label = labels[static_cast<size_t>(row)]->get();
    if (!label) {
      engine::Log::Error("UIPlayerAttributes: row " + std::to_string(row) + " has no label");
      continue;
    }
    // The label is the first text of its object and children; its value the second.
    const auto texts = label->gameObject()->GetComponentsInChildren<Text>(true);
    // EmojiText is itself a Text, so the label counts as the first. With no second one the row's
    // value text stays unset, and later updates colour only the label.
    if (texts.size() < 2) {
      engine::Log::Error("UIPlayerAttributes: the label \"" + label->gameObject()->name() + "\" has no value text");
      continue;
    }
    *values[static_cast<size_t>(row)] = texts[1];
    texts[1]->SetText("0");
  }
  EventHelper::onUpdateStats.Add(this, &UIPlayerAttributes::UpdateStats);
  subscribed_ = true;
}

void UIPlayerAttributes::Start() { InitLanguage(); }

void UIPlayerAttributes::OnDestroy() {
  if (subscribed_) EventHelper::onUpdateStats.Remove(this, &UIPlayerAttributes::UpdateStats);
  subscribed_ = false;
}

void UIPlayerAttributes::InitLanguage() {
  auto labels = Labels();
  for (int row = 0; row < kRows; ++row) {
    EmojiText* label = labels[static_cast<size_t>(row)]->get();
    if (!label) continue;
    // With the name "Health", row 0 becomes "[9]   Health"; the token stays in the string for
    // EmojiText to replace.
    const RowText& t = kRowTexts[row];
    const std::string name = TranslateForUI(t.term, "UIPlayerAttributes");
    label->SetText(GameText::SafeFormat(t.format, {name}, t.term));
  }
}

// Hiding works through the canvas group alone, so the subscription goes on and hidden rows are
// still updated; showing refreshes at once so that the numbers are current.
void UIPlayerAttributes::ShowPage(bool show) {
  if (m_Canvas) {
    m_Canvas->SetAlpha(show ? 1.0f : 0.0f);
    m_Canvas->SetBlocksRaycasts(show);
    m_Canvas->SetInteractable(show);
  }
  if (show) UpdateStats();
}

void UIPlayerAttributes::UpdateStats() {
  // Fractions are cut toward zero: 2.7 shows 2 and -2.7 shows -2, while -0.5 becomes 0 and is
  // coloured white.
  for (const auto& [key, row] : StatsDic)
    AttributesChange(row, static_cast<int>(std::trunc(ExtensionsStatic::GetStat(key))));
}

Color UIPlayerAttributes::GetColor(int value) {
  if (value == 0) return Color::white();
  return value < 0 ? Color(1, 0, 0, 1) : Color(0, 1, 0, 1);
}

void UIPlayerAttributes::AttributesChange(PlayerPropertyType type, int value) {
  const int row = static_cast<int>(type);
  if (row < 0 || row >= kRows) return;
  const Color color = GetColor(value);
  std::string text = std::to_string(value);
  if (type == PlayerPropertyType::MaxHealth || type == PlayerPropertyType::Dodge) {
    const std::string capKey = type == PlayerPropertyType::MaxHealth ? "hp_cap" : "dodge_cap";
    const int cap = RunData::Effects.Get<int>(capKey);
    // The cap shows only when exceeded: 75 against a cap of 60 gives "75|60", while 60 against 60
    // gives plain "60". The colour follows the uncapped value.
    if (cap < value) text = std::to_string(value) + "|" + std::to_string(cap);
  }
  UpdateText(Label(type), Value(type), color, text);
}

void UIPlayerAttributes::UpdateText(Text* label, Text* valueText, Color color, const std::string& text) {
  if (valueText) {
    valueText->SetColor(color);
    valueText->SetText(text);
  }
  if (label) label->SetColor(color);
}

// Only the labels come from scene data; m_Canvas and the value texts are found in Awake and so are
// not listed.
void RegisterUIPlayerAttributesTypes() {
  ARENA_REGISTER_TYPE(UIPlayerAttributes, ARENA_FIELD(MaxHealth), ARENA_FIELD(LifeRegeneration), ARENA_FIELD(LifeSteal),
                      ARENA_FIELD(Damage), ARENA_FIELD(MeleeDamage), ARENA_FIELD(RangedDamage),
                      ARENA_FIELD(PropertyDamage), ARENA_FIELD(AttackSpeed), ARENA_FIELD(Crit),
                      ARENA_FIELD(EngineeringScience), ARENA_FIELD(Range), ARENA_FIELD(Armor), ARENA_FIELD(Dodge),
                      ARENA_FIELD(Speed), ARENA_FIELD(Lucky), ARENA_FIELD(Harvest));
}
