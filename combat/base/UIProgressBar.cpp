/*
 * Shows a value as the fill of an image and hides or shows the bar through a canvas group's alpha.
 * A drop in the fill turns the image white and starts a coroutine that brings ProgressColor back
 * after FLASH_SECONDS. The first value only arms this, so setting up a bar does not flash.
 */
#include "combat/base/UIProgressBar.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"

void UIProgressBar::Start() {
  if (engine::Image* image = ProgressImage.get()) image->SetColor(ProgressColor);
}

void UIProgressBar::SetShowState(bool show) {
  if (engine::CanvasGroup* group = CanvasGroup.get()) group->SetAlpha(show ? 1.0f : 0.0f);
}

bool UIProgressBar::IsHidden() const {
  const engine::CanvasGroup* group = CanvasGroup.get();
  return group && group->alpha() == 0.0f;
}

void UIProgressBar::UpdateValue(float current_val, float max_val) {
  engine::Image* image = ProgressImage.get();
  const float old = image ? image->fillAmount() : 1.0f;
  // A bar of a unit without health reads empty rather than NaN.
  const float fill = max_val > 0.0f ? current_val / max_val : 0.0f;
  if (image) image->SetFillAmount(fill);
  // Read back from the image, so the comparison uses the fill it really holds.
  const float now = image ? image->fillAmount() : fill;
  if (old <= now || !m_Initialized) {
    m_Initialized = true;
    return;
  }
  if (image) image->SetColor(engine::Color::white());
  // A flash still waiting would restore the colour early and cut the new one short.
  StopAllCoroutines();
  if (gameObject()->activeInHierarchy()) StartCoroutine(FlashTime());
}

engine::Task UIProgressBar::FlashTime() {
  co_await engine::WaitForSeconds(FLASH_SECONDS);
  if (engine::Image* image = ProgressImage.get()) image->SetColor(ProgressColor);
}

void RegisterUIProgressBarTypes() {
  ARENA_REGISTER_TYPE(UIProgressBar, ARENA_FIELD(ProgressColor), ARENA_FIELD(ProgressImage), ARENA_FIELD(CanvasGroup),
                      ARENA_METHOD(FlashTime));
}
