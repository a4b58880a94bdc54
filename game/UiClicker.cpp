/*
 * Turns one Click into a press, a lift and a settling frame, with m_Down and m_Lifted holding the
 * phase. The owner must call Tick every frame, or the finger stays down and Click keeps refusing.
 */
#include "game/UiClicker.h"

#include <utility>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/input/ScriptedInput.h"
#include "engine/ui/RectTransform.h"

UiClicker::UiClicker(std::shared_ptr<engine::ScriptedInput> input, int pointer)
    : m_Input(std::move(input)), m_Pointer(pointer) {}

std::optional<engine::Vector2> UiClicker::ScreenCentre(const engine::Component* control) {
  if (!control || !control->gameObject() || !control->gameObject()->activeInHierarchy()) return std::nullopt;
  const auto* rect = control->gameObject()->GetComponent<engine::RectTransform>();
  if (!rect) return std::nullopt;
  return rect->screenRect().center();
}

bool UiClicker::Click(const engine::Component* control) {
  if (Busy() || !m_Input) return false;
  const std::optional<engine::Vector2> at = ScreenCentre(control);
  if (!at) return false;
  m_Input->PointerDown(m_Pointer, *at);
  m_Down = true;
  return true;
}

bool UiClicker::Tick() {
  // Only Click sets m_Down, after checking m_Input, so no null test is needed. After a press, Tick
  // returns true, true, then false.
  if (m_Down) {
    m_Input->PointerUp(m_Pointer);
    m_Down = false;
    m_Lifted = true;
    return true;
  }
  // The frame the lift is polled: the click lands in it.
  if (m_Lifted) {
    m_Lifted = false;
    return true;
  }
  return false;
}
