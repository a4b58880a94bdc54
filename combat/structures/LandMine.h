#pragma once

#include <memory>
#include <vector>

#include "combat/structures/Structure.h"
#include "combat/units/OnTriggerEvent.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Ref.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"

// Pressed when a body steps on it; blows up when a body steps off.
class LandMine : public Structure {
 public:
  std::shared_ptr<engine::Sprite> PressedSprite;
  std::vector<std::shared_ptr<engine::AudioClip>> PressedSounds;

  void Awake() override;
  void Init() override;
  void OnBodyEnterd(engine::Collider2D& collider);
  void OnBodyExited(engine::Collider2D& collider);

  float Area() const { return m_Area; }
  engine::SpriteRenderer* Body() const { return m_Body.get(); }
  bool IsPressed() const { return m_Pressed; }

 private:
  float m_Area = 1.5f;
  // Shows the pressed sprite (kept apart so that a mine without art still works).
  bool m_Pressed = false;
  std::shared_ptr<engine::Sprite> m_OriginSprite;
  engine::Ref<engine::SpriteRenderer> m_Body;
  engine::Ref<::OnTriggerEvent> m_OnTriggerEvent;
};
