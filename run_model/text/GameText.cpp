/*
 * Holds the constant tables that turn game keys into localisation terms, and builds the interface
 * strings from them. Plain strings go straight through Translate. Strings with numbers pass
 * through FormatTranslation or SafeFormat, which fall back to the unfilled pattern when formatting
 * fails. Nothing is cached here, so each call reads the translation afresh and follows a change of
 * language.
 */
#include "run_model/text/GameText.h"

#include "engine/io/Format.h"
#include "engine/io/Log.h"
#include "engine/text/Localization.h"

// The values are terms, not display text, and must pass through Translate before they are shown.
// The map is const, so read it with find or at; operator[] does not compile.
const std::map<CardType, std::string> GameText::CardTypeName = {
    {CardType::Character, "Txt_GameUI_Character"},
    {CardType::Difficulty, "Txt_GameUI_Difficulty"},
    {CardType::LevelUp, "Txt_GameUI_Upgrade"},
    {CardType::Prop, "Txt_GameUI_Item"},
    {CardType::Unique, "Txt_Type_Unique"},
    {CardType::Astrict, "Txt_Type_Limited"},
    {CardType::Primitive, "Txt_Type_Primitive"},
    {CardType::Precise, "Txt_Type_Precise"},
    {CardType::Heavy, "Txt_Type_Heavy"},
    {CardType::Ethereal, "Txt_Type_Ethereal"},
    {CardType::Gun, "Txt_Type_Gun"},
    {CardType::Support, "Txt_Type_Support"},
    {CardType::Unarmed, "Txt_Type_Unarmed"},
    {CardType::Blunt, "Txt_Type_Blunt"},
    {CardType::Elemental, "Txt_Stats_Name_Elemental"},
    {CardType::Tool, "Txt_GameUI_Tool"},
    {CardType::Blade, "Txt_Type_Blade"},
    {CardType::Explosive, "Txt_Type_Explosive"},
    {CardType::Medical, "Txt_Type_Medical"},
    {CardType::Medieval, "Txt_Type_Medieval"},
};

// The transparent comparator lets find take a string_view without building a string. TextService
// resolves its keys and arguments through this table too, so a changed entry also changes effect
// descriptions.
const std::map<std::string, std::string, std::less<>> GameText::LocalizationEffectName = {
    {"stat_max_hp", "Txt_Stats_Name_MaxHP"},
    {"stat_hp_regeneration", "Txt_Stats_Name_HPRegeneration"},
    {"stat_lifesteal", "Txt_Stats_Name_LifeSteal"},
    {"stat_percent_damage", "Txt_Stats_Name_Damage"},
    {"stat_melee_damage", "Txt_Stats_Name_MeleeDamage"},
    {"stat_ranged_damage", "Txt_Stats_Name_RangedDamage"},
    {"stat_elemental_damage", "Txt_Stats_Name_ElementalDamage"},
    {"stat_attack_speed", "Txt_Stats_Name_AttackSpeed"},
    {"stat_crit_chance", "Txt_Stats_Name_CritChance"},
    {"stat_engineering", "Txt_Stats_Name_Engineering"},
    {"stat_range", "Txt_Stats_Name_Range"},
    {"stat_armor", "Txt_Stats_Name_Armor"},
    {"stat_dodge", "Txt_Stats_Name_Dodge"},
    {"stat_speed", "Txt_Stats_Name_Speed"},
    {"stat_luck", "Txt_Stats_Name_Luck"},
    {"stat_harvesting", "Txt_Stats_Name_Harvesting"},
    {"enemy_speed", "Txt_Stats_Name_EnemySpeed"},
    {"map_size", "Txt_Effect_MapSize"},
    {"number_of_enemies", "Txt_GameUI_Enemies"},
    {"xp_gain", "Txt_GameUI_XPGain"},
    {"items_price", "Txt_GameUI_ItemsPrice"},
    {"materials", "Txt_GameUI_Materials"},
    {"starting_item", "Txt_Effect_StartingItem"},
    {"gold_drops", "Txt_Effect_GoldDrops"},
    {"stat_damage", "Txt_GameUI_Damage"},
    {"pickup_range", "Txt_Effect_PickupRange"},
    {"enemy_gold_drops", "Txt_GameUI_Tip_MaterialsDropped"},
    {"knockback", "Txt_Stats_Name_Knockback"},
    {"explosion_size", "Txt_Stats_Name_ExplosionSize"},
    {"explosion_damage", "Txt_Stats_Name_ExplosionDamage"},
    {"weapon_stick", "Txt_Weapon_Name_Stick"},
};

const std::map<TierData, std::string> GameText::TierDataName = {
    {TierData::ALL_ITEMS, "Txt_GameUI_Character"},   {TierData::ITEMS, "Txt_GameUI_Character"},
    {TierData::WEAPONS, "Txt_GameUI_Character"},     {TierData::CONSUMABLES, "Txt_GameUI_Character"},
    {TierData::UPGRADES, "Txt_GameUI_Character"},    {TierData::MIN_WAVE, "Txt_GameUI_Character"},
    {TierData::BASE_CHANCE, "Txt_GameUI_Character"}, {TierData::WAVE_BONUS_CHANCE, "Txt_GameUI_Character"},
    {TierData::MAX_CHANCE, "Txt_GameUI_Character"},
};

// Levels -1, 0 and 1 are listed with an empty numeral so that GetLevelText returns "" for them
// without logging an error.
const std::map<int, std::string> GameText::IntToStringLevelText = {
    {-1, ""}, {0, ""}, {1, ""}, {2, "Ⅱ"}, {3, "Ⅲ"}, {4, "Ⅳ"}, {5, "Ⅴ"}, {6, "Ⅵ"},
};

// Valid indices are 0 to 3; each entry is a format whose {0} takes the text to colour.
const std::array<std::string, 4> GameText::LevelColorText = {
    "<color=white>{0}</color>",
    "<color=#0080FF>{0}</color>",
    "<color=#DD00FF>{0}</color>",
    "<color=#FF000A>{0}</color>",
};

std::string GameText::CharacterChioce() { return Translate("Txt_GameUI_CharacterSelection"); }
std::string GameText::WeaponChioce() { return Translate("Txt_GameUI_WeaponSelection"); }
std::string GameText::DifficultChioce() { return Translate("Txt_GameUI_DifficultySelection"); }
std::string GameText::CurrentWave() { return Translate("Txt_GameUI_Wave"); }
std::string GameText::PassLevel() { return Translate("Txt_GameUI_WaveCompleted"); }
std::string GameText::GameWin() { return Translate("Txt_GameUI_Tip_RunWon"); }
std::string GameText::GameFail() { return Translate("Txt_GameUI_RunLost"); }
std::string GameText::NoneyetTip() { return Translate("Txt_GameUI_Tip_Noneyet"); }

std::string GameText::CoinRefresh() {
  // The second argument is the literal text "{0}", put in place of {1}, so the result is itself a
  // format. If the term translates to "Reroll", the pattern gives "Reroll - {0}", and the caller
  // must format once more with the price.
  return SafeFormat("{0} - {1}", {Translate("Txt_GameUI_Reroll"), "{0}"}, "CoinRefresh");
}

std::string GameText::CardRecycle() {
  // Works as CoinRefresh does: the literal "{0}" survives this formatting and waits for the
  // caller's value.
  return SafeFormat("{0}(+{1})", {Translate("Txt_GameUI_Recycle"), "{0}"}, "CardRecycle");
}

std::string GameText::GetShopWaveText(int wave) {
  // The wave term is filled first and its result becomes plain text for the outer pattern. With
  // the translations "Shop" and "Wave {0}", wave 3 gives "Shop(Wave 3)".
  return SafeFormat("{0}({1})",
                    {Translate("Txt_GameUI_Shop"), FormatTranslation("Txt_GameUI_Wave", {std::to_string(wave)})},
                    "GetShopWaveText");
}

std::string GameText::GetWeaponNumberText(int count, int slot) {
  // With the translation "Weapons", 2 held of 6 slots gives "Weapons(2/6)"; neither number is
  // checked against the other.
  return SafeFormat("{0}({1}/{2})", {Translate("Txt_GameUI_Weapons"), std::to_string(count), std::to_string(slot)},
                    "GetWeaponNumberText");
}

std::string GameText::GetDangerText(int level) {
  return FormatTranslation("Txt_GameUI_Danger", {std::to_string(level)});
}

std::string GameText::Translate(std::string_view term) { return engine::Localization::GetTranslation(term); }

std::string GameText::TranslateEffectName(std::string_view key) {
  // A key without an entry is used as the term itself, so callers may also pass a term directly.
  auto it = LocalizationEffectName.find(key);
  return Translate(it == LocalizationEffectName.end() ? key : std::string_view(it->second));
}

std::string GameText::FormatTranslation(std::string_view term, const std::vector<std::string>& args) {
  return SafeFormat(Translate(term), args, "the translation of " + std::string(term));
}

// The once-only report is keyed by `what` and the pattern together, so a term whose bad
// translation differs in another language is reported again for that text.
std::string GameText::SafeFormat(std::string_view pattern, const std::vector<std::string>& args,
                                 std::string_view what) {
  std::vector<engine::FormatArg> list(args.begin(), args.end());
  auto result = engine::TryFormatArgs(pattern, list);
  // The text is a member of a local, which a return statement would copy without the explicit
  // move.
  if (result) return std::move(result.text);
  // Texts are rebuilt every wave or frame: each bad one is told once.
  if (engine::Localization::FirstReport(std::string(what) + '\t' + std::string(pattern)))
    engine::Log::Error("GameText: " + std::string(what) + " is not a valid format (" + result.error +
                       "), shown as written: " + std::string(pattern));
  // Every failure ends here, whether or not it was logged this time, so the player sees the raw
  // pattern with its placeholders.
  return std::string(pattern);
}

std::string GameText::GetLevelText(int level) {
  auto it = IntToStringLevelText.find(level);
  if (it == IntToStringLevelText.end()) {
    // Unlike SafeFormat, this logs on every call with an unlisted level, not once.
    engine::Log::Error("GameText: no tier numeral for level " + std::to_string(level));
    return "";
  }
  return it->second;
}
