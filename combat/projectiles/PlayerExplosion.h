#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "run_model/effects/BurningData.h"

namespace engine {
class ParticleSystem;
}
class HitBox;
class Unit;

// A short-lived area of damage on the player's side: a hit box scaled to the
// blast, a smoke burst and a bang. Handed out by the projectile pool, it
// hurts each unit under it once until its animation's ShowParticle, and goes
// back to the pool 3 s after it was handed out.
class PlayerExplosion : public engine::Component {
 public:
  static constexpr float LIFETIME = 3.0f;

  std::vector<std::shared_ptr<engine::AudioClip>> ExplosionSounds;
  float SoundDBMod = -0.1f;

  void SetDamage(int p_value, float p_accuracy, float p_crit_chance, float p_crit_damage,
                 std::optional<BurningData> p_burning_data, bool is_healing,
                 const std::vector<engine::Ref<Unit>>* ignoredObjects);
  // Scales the blast by area, grown by the run's "explosion_size"; never below 0.1.
  void SetArea(float area);
  // The smoke's first burst.
  void SetSmokeAmount(int value);
  // The damaging moment is over: smoke, and the hit box stops hurting.
  void ShowParticle();
  // The blast's sound at its place, once it is placed and configured.
  void PlayBang();

  ::HitBox* HitBox() const;
  engine::ParticleSystem* Smoke() const;

 protected:
  void Awake() override;
  void OnEnable() override;

 private:
  engine::Task Timer();
  void OnHitSomething(Unit* unit);

  engine::Ref<::HitBox> m_HitBox;
  engine::Ref<engine::ParticleSystem> m_ExplosionSmoke;
};
