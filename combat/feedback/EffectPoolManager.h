#pragma once

#include <array>
#include <utility>
#include <vector>

#include "combat/feedback/ParticleEvent.h"
#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Scene.h"

class CacheSceneRegistry;
class MonsterController;
class PickupBase;
class Unit;
enum class HitType;

// The match's short particle effects: hit sparks, a ring of 25 hit flashes,
// and the particles of an enemy's boost, heal and slow and of a material
// pickup. Emitters are pooled per template in the wave's "EffectScene" and
// come back when they stop; about 100 play at once at most.
class EffectPoolManager : public engine::Component {
 public:
  engine::Ref<ParticleEvent> HitPartycle, SpeedRemoveParticles, HealParticles, GoldPickUpParticles, StatsBoostParticles;
  engine::Ref<engine::Animator> HitEffect;

  static constexpr int MAX_GRAPHICAL_EFFECTS = 100;
  static constexpr int kHitEffects = 25;

  static EffectPoolManager* Instance();
  static void SetInstance(EffectPoolManager* value);
  static void ClearInstance();

  void Start() override;
  void OnDestroy() override;

  // false when a wave starts (a new "EffectScene", made in `scenes`), true
  // when its clock ran out.
  void SetCleanUpState(bool state, CacheSceneRegistry* scenes = nullptr);
  void ClearCache();

  // Defined beside the classes they read.
  void OnUnitTookDamage(Unit* unit, int value, engine::Vector3 knockback_direction, float knockback_amount,
                        bool is_crit, float effect_scale, HitType hitType);
  void OnEnemyStatsBoost(MonsterController* unit);
  void OnEnemyHealed(MonsterController* unit);
  void OnEnemySpeedRemoved(Unit* unit);
  void OnGoldPickedUp(PickupBase* pickup);

  void PlayGoldPickupEffect(engine::Vector2 pos);
  void PlayBoostParticles(engine::Vector2 pos, ParticleEvent* particleEvent);
  void PlayDirectionalHitParticles(engine::Vector2 pos, engine::Vector2 direction, float effect_scale);
  void PlayHitParticles(engine::Vector2 pos, engine::Vector2 direction, float effect_scale);
  void Play(ParticleEvent* particleEvent, engine::Vector2 effect_pos, engine::Vector2 direction, float effec_scale,
            bool is_graphical_only);
  void OnGraphicalEffectDestroyed(ParticleEvent* particle);

  bool m_CleaningUp = false;
  engine::Scene m_EffectScene;

  int CurrentGraphicalEffects() const { return m_CurrentGraphicalEffects; }
  int HitEffectsIndex() const { return m_HitEffectsIndex; }
  engine::Animator* HitFlash(int index) const { return m_HitEffects[index].get(); }
  // Idle emitters waiting in the template's queue.
  int Idle(const ParticleEvent* particleEvent) const;
  // Effects played and refused by the cap since the manager started.
  long long EffectsPlayed() const { return m_EffectsPlayed; }
  long long EffectsRefused() const { return m_EffectsRefused; }

  template <class B>
  static void DescribeFields(B& b) {
    b.Field("HitPartycle", &EffectPoolManager::HitPartycle);
    b.Field("SpeedRemoveParticles", &EffectPoolManager::SpeedRemoveParticles);
    b.Field("HealParticles", &EffectPoolManager::HealParticles);
    b.Field("GoldPickUpParticles", &EffectPoolManager::GoldPickUpParticles);
    b.Field("StatsBoostParticles", &EffectPoolManager::StatsBoostParticles);
    b.Field("HitEffect", &EffectPoolManager::HitEffect);
  }

 private:
  // Oldest first; the taken front is dropped when the queue runs dry, so a
  // steady wave reuses the room it has.
  struct Queue {
    std::vector<engine::Ref<engine::ParticleSystem>> items;
    std::size_t head = 0;
  };
  Queue* QueueOf(const ParticleEvent* particleEvent, bool create);
  bool Ready(const ParticleEvent* particleEvent);

  std::vector<std::pair<const ParticleEvent*, Queue>> m_ParticlePool;
  std::array<engine::Ref<engine::Animator>, kHitEffects> m_HitEffects;
  int m_CurrentGraphicalEffects = 0;
  int m_HitEffectsIndex = 0;
  long long m_EffectsPlayed = 0, m_EffectsRefused = 0;
  bool m_LoggedMissing = false;
  bool m_Subscribed = false;
};
