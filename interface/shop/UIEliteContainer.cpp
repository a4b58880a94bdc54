/*
 * Fills the strip from RunData::ElitesSpawn, pairing schedule entry j with marker j. InitShowData
 * hides the entries whose wave has passed, announces the first one still ahead and highlights one
 * that is due next. Wave indices count from zero and are shown plus one.
 */
#include "interface/shop/UIEliteContainer.h"

#include <algorithm>
#include <string>

#include "engine/core/TypeRegistry.h"
#include "interface/cards/RefListField.h"
#include "interface/text/UIText.h"
#include "run_model/run/RunData.h"
#include "run_model/text/GameText.h"

void UIEliteItem::SetShowData(std::shared_ptr<engine::Sprite> icon, int wave) {
  if (Icon) Icon->SetSprite(std::move(icon));
  if (Labe) Labe->SetText(std::to_string(wave));
}

void UIEliteItem::SetShowState(bool show) {
  if (CanvasGroup) CanvasGroup->SetAlpha(show ? 1.0f : 0.0f);
}

void UIEliteItem::UpdateBackGroundColor(engine::Color color) {
  if (Icon) Icon->SetColor(color);
}

void UIEliteContainer::InitShowData() {
  // Black comes first on each call, since red set for an earlier wave would otherwise stay.
  if (EliteInfoOutLine) EliteInfoOutLine->SetEffectColor(engine::Color::black());
  const auto& schedule = RunData::ElitesSpawn;
  auto setInfo = [&](const std::string& text) {
    if (EliteInfoText) EliteInfoText->SetText(text);
  };
  if (schedule.empty()) {
    setInfo("");
    return;
  }
  const int coming = RunData::GameWave + 1;
  bool announced = false;
  const size_t n = std::min(schedule.size(), EliteElemts.size());
  for (size_t j = 0; j < n; ++j) {
    UIEliteItem* marker = EliteElemts[j].get();
    const int b = schedule[j].Wave;
    // With GameWave 3, coming is 4: an entry at Wave 3 is hidden, one at 4 is tinted and shown as
    // 5, one at 7 shows 8 without the tint.
    if (b < coming) {
      if (marker) marker->SetShowState(false);
      continue;
    }
    // Only the first entry not yet past sets the text, so the schedule must be in ascending wave
    // order for it to name the nearest one.
    if (!announced) {
      announced = true;
      const char* term = schedule[j].Type == EliteType::HORDE ? "Txt_GameUI_Tip_Horde" : "Txt_GameUI_Tip_Elite";
      setInfo(GameText::SafeFormat(TranslateForUI(term, "UIEliteContainer"), {std::to_string(b + 1)}, term));
    }
    if (b == coming) {
      if (marker) marker->UpdateBackGroundColor(m_DangerColor);
      if (EliteInfoOutLine) EliteInfoOutLine->SetEffectColor(engine::Color::red());
    }
    if (marker) {
      marker->SetShowState(true);
      marker->SetShowData(schedule[j].Type == EliteType::ELITE ? EliteIcon : HordeIcon, b + 1);
    }
  }
  if (!announced) setInfo("");
}

void RegisterUIEliteContainerTypes() {
  ARENA_REGISTER_TYPE(UIEliteItem, ARENA_FIELD(Labe), ARENA_FIELD(Icon), ARENA_FIELD(CanvasGroup));
  ARENA_REGISTER_TYPE(UIEliteContainer, ARENA_FIELD(EliteInfoText), ARENA_FIELD(EliteInfoOutLine),
                      ARENA_FIELD(EliteIcon), ARENA_FIELD(HordeIcon),
                      RegisterRefList(b, "EliteElemts", &Self::EliteElemts));
}
