#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"

namespace engine {
class CanvasGroup;
class Image;
}  // namespace engine

// The no-network overlay: shown, blinking once, while the device cannot
// reach the internet; it swallows touches while shown.
class NetCheck : public engine::Component {
 public:
  static constexpr float BlinkLeg = 0.15f;
  static constexpr int BlinkLegs = 4;

  void Update() override;

  template <class B>
  static void DescribeFields(B& b) {
    b.Field("m_Canvas", &NetCheck::m_Canvas);
    b.Field("m_Back", &NetCheck::m_Back);
  }

  bool shown() const { return m_Show; }
  engine::Tween blink() const { return m_Blink; }

 private:
  engine::Ref<engine::CanvasGroup> m_Canvas;
  engine::Ref<engine::Image> m_Back;
  bool m_Show = false;
  engine::Tween m_Blink;
};
