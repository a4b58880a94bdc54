#pragma once

#include <functional>
#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/render/SpriteRenderer.h"

class SpawnData;

// The warning marker that stands where a unit is about to appear: it flickers
// for 60 ticks (1/60 s each) and then hands its request back to the spawner.
// An enemy marker the player stands on moves away and counts again.
class EntityBirth : public engine::Component {
 public:
  using TimeoutCall = std::function<void(EntityBirth*, SpawnData*)>;

  static constexpr float FLICKER_TRANSPARENCY = 0.25f;

  engine::Ref<engine::SpriteRenderer> spriteRenderer;
  std::shared_ptr<engine::AudioClip> BirthBeiginSound;
  std::shared_ptr<engine::AudioClip> BirthEndSound;
  float TimeBeforeSpawn = 60.0f;

  engine::Color Color() const { return m_Color; }
  void SetColor(engine::Color color) { m_Color = color; }

  // Bright at full alpha, turned at random, activated, with its start sound.
  void Show();
  // One frame of the countdown and flicker.
  void FlickerUpdate();
  // Drops the request and hides the marker (end-of-wave clean-up).
  void QueueFree();
  void SetBirthTimeoutCall(TimeoutCall call) { m_OnBirthTimeout = std::move(call); }

  float GetFlickerCD() const { return TimeBeforeSpawn / 3.25f; }
  void SetEntity(SpawnData* request);

  // The spawner fills these in when it takes the marker.
  void SetSpawnData(SpawnData* request) { m_SpawnData = request; }
  SpawnData* spawnData() const { return m_SpawnData; }
  void SetCollidingWithPlayer(bool value) { m_CollidingWithPlayer = value; }
  bool collidingWithPlayer() const { return m_CollidingWithPlayer; }

  void OnTriggerEnter2D(engine::Collider2D& other) override;
  void OnTriggerExit2D(engine::Collider2D& other) override;

 private:
  void SetAlpha(float alpha);
  float Alpha() const;

  engine::Color m_Color = engine::Color::red();
  float m_FlickerCD = 0.0f;
  SpawnData* m_SpawnData = nullptr;
  float m_TimeInvisible = 0.0f;
  bool m_CollidingWithPlayer = false;
  TimeoutCall m_OnBirthTimeout;
};
