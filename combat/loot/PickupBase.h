#pragma once

#include <memory>
#include <vector>

#include "combat/units/PickupView.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "run_model/events/GameEvent.h"

namespace engine {
class Collider2D;
class SpriteRenderer;
}  // namespace engine

// A material coin, food or item box lying in the arena. One template serves
// every kind; whoever drops it dresses it (kind, sprite) and resets it. It
// bounces out, rests, waits for an attractor or a destination point, and is
// collected by the player's pickup area or on arriving at its point.
class PickupBase : public PickupView {
 public:
  using Clip = std::shared_ptr<engine::AudioClip>;

  // No destination point.
  static constexpr engine::Vector3 NoAttractePos{0.0f, 10000.0f, 0.0f};

  Clip BoxPickClip;
  std::vector<Clip> FruitPickClips;
  std::vector<Clip> GoldPickClip;
  engine::Ref<engine::SpriteRenderer> spriteRenderer;
  engine::Ref<engine::Collider2D> BodyCollider;
  bool ToBeProcessedAtEndOfWave = false;
  bool PushBack = false;
  int Value = 1;
  int Boosted = 1;
  engine::Ref<engine::Transform> AttractedBy;
  engine::Vector3 AttractePos = NoAttractePos;
  engine::Vector3 PushBackDestination;
  float m_CurrentSpeed = 500.0f;
  float m_IdleTimeAfterPushedBack = 10.0f;
  float m_PushBackSpeed = 5.0f;
  ::PickupType PickupType = ::PickupType::None;
  // Listeners are held weakly: one that went with its scene is skipped.
  GameEvent<PickupBase*> OnPickup;

  virtual void InitData();
  void OnUpdate();
  void Pickup() override;
  void PickupEffect(int value);
  void Disable();

  // True from collection until the next InitData: a pooled pickup is never
  // collected twice.
  bool Collected() const { return m_Collected; }

  ::PickupType Kind() const override { return PickupType; }
  void AttractTo(engine::Transform* target) override { AttractedBy = target; }
  engine::Transform* Attractor() const override { return AttractedBy.get(); }

  void Awake() override;

 private:
  void MoveTowards(const engine::Vector3& target);
  bool m_Collected = false;
};
