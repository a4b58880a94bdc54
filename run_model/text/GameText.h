#pragma once

#include <array>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "run_model/base/CardType.h"
#include "run_model/base/TierData.h"

// The game's fixed text vocabulary: term keys of card types and effect names,
// tier numerals, rich-text colour formats, and the translated interface
// strings. Translations come from the engine's localisation table in the
// current language; a missing term reads as "".
class GameText {
 public:
  // The uses-left line of the watch-ads dialog: uses left, uses allowed.
  inline static const std::string ADFunctionText = "可用次数{0}/{1}";

  static const std::map<CardType, std::string> CardTypeName;
  // Effect or stat key -> term key.
  static const std::map<std::string, std::string, std::less<>> LocalizationEffectName;
  static const std::map<TierData, std::string> TierDataName;
  // Tier level -> numeral shown after a card's name; -1 to 6.
  static const std::map<int, std::string> IntToStringLevelText;
  static const std::array<std::string, 4> LevelColorText;

  // Rich-text colour formats, each wrapping {0}.
  inline static const std::string YellowColor = "<color=#D3D0AC>{0}</color>";
  inline static const std::string RedColor = "<color=#A11919>{0}</color>";
  inline static const std::string GreenColor = "<color=#28D121>{0}</color>";
  inline static const std::string WhiteColor = "<color=white>{0}</color>";
  inline static const std::string SECONDARY_FONT_COLOR = "<color=#FBB20A>{0}</color>";
  inline static const std::string GOLD_COLOR = "<color=#76FF76>{0}</color>";
  inline static const std::string GRAY_COLOR_STR = "<color=#555555>{0}</color>";
  inline static const std::string POS_COLOR_STR = "<color=#00ff00>{0}</color>";
  inline static const std::string NEG_COLOR_STR = "<color=red>{0}</color>";

  static std::string CharacterChioce();
  static std::string WeaponChioce();
  static std::string DifficultChioce();
  // A format with the wave number as {0}.
  static std::string CurrentWave();
  static std::string PassLevel();
  static std::string GameWin();
  static std::string GameFail();
  // "Reroll - {0}": the {0} is left for the caller's price.
  static std::string CoinRefresh();
  // "Recycle(+{0})": the {0} is left for the caller's value.
  static std::string CardRecycle();
  static std::string GetShopWaveText(int wave);
  static std::string GetWeaponNumberText(int count, int slot);
  static std::string GetDangerText(int level);
  static std::string NoneyetTip();

  // The translation of `term` in the current language, "" when missing or empty.
  static std::string Translate(std::string_view term);
  // The translation of an effect or stat key's term (LocalizationEffectName, or
  // the key itself when it is not listed there); "" when missing or empty.
  static std::string TranslateEffectName(std::string_view key);
  // The translation of `term` used as a format over `args`. A translation that
  // is not a well-formed format (a stray brace, an index without an argument)
  // is shown as written, with a log line naming the term.
  static std::string FormatTranslation(std::string_view term, const std::vector<std::string>& args);
  // `pattern` filled with `args` the same way; `what` names the pattern in the log line.
  static std::string SafeFormat(std::string_view pattern, const std::vector<std::string>& args, std::string_view what);
  // The numeral of a tier level; a level outside -1 to 6 gives "" and a log line.
  static std::string GetLevelText(int level);
};
