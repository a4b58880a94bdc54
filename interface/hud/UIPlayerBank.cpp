/*
 * Keeps the HUD's health, level, experience and materials readouts in step with the run. Awake
 * installs hooks through which other code pushes health and uncollected bonus changes or asks for
 * the materials counter's world point; Start paints the current run state and subscribes to the
 * gold, level and experience events. OnDestroy undoes both, but clears the shared hooks only while
 * this panel is still their recorded owner, so those of a newer panel survive.
 */
#include "interface/hud/UIPlayerBank.h"

#include <algorithm>
#include <string>

#include "combat/base/PageHooks.h"
#include "combat/base/SceneCaches.h"
#include "combat/base/SceneSingleton.h"
#include "combat/match/GameManager.h"
#include "engine/core/Ref.h"
#include "engine/core/TestReset.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/io/Format.h"
#include "engine/io/Log.h"
#include "engine/render/Camera.h"
#include "run_model/base/RunHooks.h"
#include "run_model/events/EventHelper.h"
#include "run_model/run/RunData.h"

namespace {
// The panel whose bonus counter the run record shows: cleared only by it.
const void* noPickOwner = nullptr;

// A share for a fill: 0 without a maximum, never NaN.
float Share(float value, float max) {
  // A NaN value, or infinity over infinity, gets past the test of max, so the result is compared
  // with itself. Nothing caps the share from above: 12 of 10 gives 1.2.
  const float share = max > 0.0f ? value / max : 0.0f;
  return share == share ? std::max(0.0f, share) : 0.0f;
}

std::string LevelLine() { return engine::Format("LV.{0}", RunData::CurrentLevel); }
}  // namespace

UIPlayerBank* UIPlayerBank::Instance() { return SceneSingleton<UIPlayerBank>::Get(); }
void UIPlayerBank::ClearInstance() { SceneSingleton<UIPlayerBank>::Clear(); }

void UIPlayerBank::Awake() {
  // The hooks look the panel up through this Ref on every call and do nothing, or return no point,
  // when it yields null.
  engine::Ref<UIPlayerBank> self(this);
  PageHooks::GetAssetsWorldPos = [self]() -> std::optional<engine::Vector3> {
    const UIPlayerBank* bank = self.get();
    return bank ? bank->GetAssetsWorldPos() : std::nullopt;
  };
  PageHooks::UpdateHealthUI = [self](float current, float max) {
    if (UIPlayerBank* bank = self.get()) bank->UpdateHealthUI(current, max);
  };
  PageHooks::BankOwner = this;
  RunHooks::UpdateNoPickCoins = [self](int value) {
    if (UIPlayerBank* bank = self.get()) bank->UpdateNoPickCoins(value);
  };
  noPickOwner = this;
}

void UIPlayerBank::Start() {
  // Full health is a share of 1.0, which the vignette clamps to 0.8 until the first health change
  // arrives.
  if (DamageVignette) DamageVignette->UpdateFromHp(1.0f, 1.0f);
  if (MaterialsValue) MaterialsValue->SetText(std::to_string(RunData::Gold));
  if (LevelSlider)
    LevelSlider->SetFillAmount(Share(RunData::CurrentXp, static_cast<float>(RunData::GetNextLevelXPNeeded())));
  if (LevelText) LevelText->SetText(LevelLine());
  UpdateNoPickCoins(RunData::BonusGold);
  // A repeated Start repaints the readouts above but must not add the handlers a second time.
  if (m_Subscribed) return;
  m_Subscribed = true;
  EventHelper::onGoldChanged.Add(this, &UIPlayerBank::UpdateHaveCoins);
  EventHelper::onPlayerLevelUp.Add(this, &UIPlayerBank::UpdateLevel);
  EventHelper::onXPAdded.Add(this, &UIPlayerBank::UpdateXPSlider);
}

void UIPlayerBank::OnDestroy() {
  EventHelper::onGoldChanged.Remove(this, &UIPlayerBank::UpdateHaveCoins);
  EventHelper::onPlayerLevelUp.Remove(this, &UIPlayerBank::UpdateLevel);
  EventHelper::onXPAdded.Remove(this, &UIPlayerBank::UpdateXPSlider);
  if (PageHooks::BankOwner == this) PageHooks::ClearBank();
  if (noPickOwner == this) {
    RunHooks::UpdateNoPickCoins = nullptr;
    noPickOwner = nullptr;
  }
}

void UIPlayerBank::UpdateHaveCoins(int gold) {
  if (MaterialsValue) MaterialsValue->SetText(std::to_string(gold));
}

void UIPlayerBank::UpdateLevel() {
  if (LevelText) LevelText->SetText(LevelLine());
}

void UIPlayerBank::UpdateXPSlider(float cur_xp, float nex_xp) {
  if (LevelSlider) LevelSlider->SetFillAmount(Share(cur_xp, nex_xp));
}

void UIPlayerBank::UpdateNoPickCoins(int value) {
  if (BonusGoldLabel) BonusGoldLabel->SetText(std::to_string(value));
  // At zero or below the whole group is hidden through its alpha, while the label's text is still
  // written.
  if (BonusGoldCanvas) BonusGoldCanvas->SetAlpha(value <= 0 ? 0.0f : 1.0f);
}

std::optional<engine::Vector3> UIPlayerBank::GetAssetsWorldPos() const {
  GameManager* match = GameManager::Instance();
  engine::Camera* camera = match ? match->MainRenderCamera.get() : nullptr;
  if (!MaterialsValue || !camera) return std::nullopt;
  // On the overlay canvas an element's position is its point on the screen.
  engine::Vector3 screen = MaterialsValue->transform()->position();
  // A counter at y 600 gives the point y 480.
  screen.y -= kAssetsDrop;
  screen.z = 0.0f;
  engine::Vector3 world = camera->ScreenToWorldPoint(screen);
  // Z is set again after the conversion, so the point lies in the z = 0 plane whatever depth the
  // camera returns.
  world.z = 0.0f;
  return world;
}

void UIPlayerBank::UpdateHealthUI(float currentValue, float maxValue) {
  if (DamageVignette) DamageVignette->UpdateFromHp(currentValue, maxValue);
  if (HealthSlider) HealthSlider->SetFillAmount(Share(currentValue, maxValue));
  // Negative health reads as 0 and fractions are cut off: -3.5 of 20 shows "0/20" and 7.9 of 20
  // shows "7/20".
  if (HealthValue)
    HealthValue->SetText(
        engine::Format("{0}/{1}", static_cast<int>(std::max(0.0f, currentValue)), static_cast<int>(maxValue)));
}

void RegisterUIPlayerBankTypes() {
  ARENA_REGISTER_TYPE(UIPlayerBank, ARENA_FIELD(HealthSlider), ARENA_FIELD(HealthValue), ARENA_FIELD(LevelSlider),
                      ARENA_FIELD(LevelText), ARENA_FIELD(MaterialsValue), ARENA_FIELD(BonusGoldCanvas),
                      ARENA_FIELD(BonusGoldLabel), ARENA_FIELD(DamageVignette));
  SceneCaches::Register("UIPlayerBank", &UIPlayerBank::ClearInstance);
  // The owner is a file-level pointer that outlives the panel, so a reset has to clear it
  // separately.
  engine::RegisterReset([] { noPickOwner = nullptr; });
}
