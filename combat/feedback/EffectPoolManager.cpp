/*
 * Shows short particle effects and hit flashes, and reuses their emitters. The other Play methods
 * end in Play, which checks the cap, takes an idle emitter from its template's queue or makes a
 * copy, then places and starts it. When a copy stops, its callback reaches
 * OnGraphicalEffectDestroyed, which lowers the count and queues the emitter again.
 * SetCleanUpState(true) makes those stops go unheeded; SetCleanUpState(false) heeds them again
 * and, given a registry, makes the scene for new copies.
 */
#include "combat/feedback/EffectPoolManager.h"

#include "combat/base/CacheSceneRegistry.h"
#include "combat/base/SceneCaches.h"
#include "combat/base/SceneSingleton.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/core/World.h"
#include "engine/io/Log.h"
#include "engine/io/Random.h"
#include "run_model/events/EventHelper.h"

namespace {
// The turn of an effect: the unsigned angle in degrees, less pi, read as radians.
constexpr float kPi = 3.14159265f;
constexpr float kRad2Deg = 57.29578f;
}  // namespace

EffectPoolManager* EffectPoolManager::Instance() { return SceneSingleton<EffectPoolManager>::Get(); }
void EffectPoolManager::SetInstance(EffectPoolManager* value) { SceneSingleton<EffectPoolManager>::Set(value); }
void EffectPoolManager::ClearInstance() { SceneSingleton<EffectPoolManager>::Clear(); }

void EffectPoolManager::Start() {
  EventHelper::onStatsBoosted.Add(this, &EffectPoolManager::OnEnemyStatsBoost);
  EventHelper::onHealed.Add(this, &EffectPoolManager::OnEnemyHealed);
  EventHelper::onSpeedRemoved.Add(this, &EffectPoolManager::OnEnemySpeedRemoved);
  m_Subscribed = true;
  // Checked after subscribing, so without a flash template the boost, heal and slow events are
  // still heard.
  if (!HitEffect) {
    engine::Log::Error("EffectPoolManager '" + name() + "': no HitEffect; hits show no flash");
    return;
  }
  for (auto& flash : m_HitEffects) {
    flash = engine::Instantiate(HitEffect.get(), transform());
    if (flash) flash->gameObject()->SetActive(true);
  }
}

void EffectPoolManager::OnDestroy() {
  if (!m_Subscribed) return;
  EventHelper::onStatsBoosted.Remove(this, &EffectPoolManager::OnEnemyStatsBoost);
  EventHelper::onHealed.Remove(this, &EffectPoolManager::OnEnemyHealed);
  EventHelper::onSpeedRemoved.Remove(this, &EffectPoolManager::OnEnemySpeedRemoved);
}

void EffectPoolManager::SetCleanUpState(bool state, CacheSceneRegistry* scenes) {
  m_CleaningUp = state;
  if (state) return;
  if (scenes) m_EffectScene = scenes->Create("EffectScene");
}

// Stops that arrive during clean-up do not lower the count, so it is set to zero here together
// with the queues; otherwise those effects would go on using up the cap.
void EffectPoolManager::ClearCache() {
  m_CurrentGraphicalEffects = 0;
  m_ParticlePool.clear();
}

// The returned pointer leads into the m_ParticlePool vector. Creating another queue may move the
// elements, and ClearCache destroys them, so use it at once and do not store it.
EffectPoolManager::Queue* EffectPoolManager::QueueOf(const ParticleEvent* particleEvent, bool create) {
  for (auto& [key, queue] : m_ParticlePool)
    if (key == particleEvent) return &queue;
  if (!create) return nullptr;
  m_ParticlePool.emplace_back(particleEvent, Queue{});
  // Room for every effect the cap lets play, taken once.
  m_ParticlePool.back().second.items.reserve(MAX_GRAPHICAL_EFFECTS + 2);
  return &m_ParticlePool.back().second;
}

int EffectPoolManager::Idle(const ParticleEvent* particleEvent) const {
  for (const auto& [key, queue] : m_ParticlePool)
    if (key == particleEvent) return static_cast<int>(queue.items.size() - queue.head);
  return 0;
}

bool EffectPoolManager::Ready(const ParticleEvent* particleEvent) {
  if (particleEvent) return true;
  if (!m_LoggedMissing) {
    m_LoggedMissing = true;
    engine::Log::Error("EffectPoolManager '" + name() + "': an effect has no particle template; it shows nothing");
  }
  return false;
}

void EffectPoolManager::PlayGoldPickupEffect(engine::Vector2 pos) {
  Play(GoldPickUpParticles.get(), pos, {0, 0}, 1, true);
}

void EffectPoolManager::PlayBoostParticles(engine::Vector2 pos, ParticleEvent* particleEvent) {
  Play(particleEvent, pos, {0, 0}, 1, true);
}

void EffectPoolManager::PlayDirectionalHitParticles(engine::Vector2 pos, engine::Vector2 direction,
                                                    float effect_scale) {
  Play(HitPartycle.get(), pos, direction, effect_scale, true);
}

void EffectPoolManager::PlayHitParticles(engine::Vector2 pos, engine::Vector2 direction, float effect_scale) {
  Play(HitPartycle.get(), pos, direction, effect_scale, true);
  float r = engine::Random::value();
  // The scale serves as the chance of a flash: at 0.25 about one hit in four shows one, and at 0
  // none does.
  if (r >= effect_scale) return;
  if (m_HitEffectsIndex >= kHitEffects) m_HitEffectsIndex = 0;
  engine::Animator* flash = m_HitEffects[m_HitEffectsIndex].get();
  ++m_HitEffectsIndex;
  // Both draws come before the null check, so the random sequence moves on equally whether or not
  // this flash still exists.
  int a = engine::Random::Range(-1, 1);
  int b = engine::Random::Range(-1, 1);
  if (!flash) return;
  flash->SetTrigger("Hit");
  engine::Transform* t = flash->transform();
  t->SetLocalPosition({pos.x, pos.y, 0});
  t->SetLocalEulerZ(engine::Vector2::Angle({static_cast<float>(a), static_cast<float>(b)}, {1, 0}));
}

void EffectPoolManager::Play(ParticleEvent* particleEvent, engine::Vector2 effect_pos, engine::Vector2 direction,
                             float effec_scale, bool is_graphical_only) {
  if (!Ready(particleEvent)) return;
  // The authored burst is kept: the scale only decides whether the effect shows.
  if (effec_scale <= 0) return;
  // The test is `>`, so at a count of 100 one more effect is let in, making 101, and the next is
  // refused.
  if (is_graphical_only && m_CurrentGraphicalEffects > MAX_GRAPHICAL_EFFECTS) {
    ++m_EffectsRefused;
    return;
  }
  Queue* queue = QueueOf(particleEvent, true);
  // A queued reference whose emitter is gone gives null; the loop steps over it and goes on to the
  // next oldest.
  engine::ParticleSystem* emitter = nullptr;
  while (!emitter && queue->head < queue->items.size()) emitter = queue->items[queue->head++].get();
  // Taking only moves head, and the vector is tidied afterwards. With 10 queued and 5 taken, 5 * 2
  // reaches 10, so five are erased and head returns to 0; with 4 taken nothing moves.
  if (queue->head == queue->items.size()) {
    queue->items.clear();
    queue->head = 0;
  } else if (queue->head * 2 >= queue->items.size()) {
    // Drop the taken front in place, so a queue that never runs dry stays small.
    queue->items.erase(queue->items.begin(), queue->items.begin() + static_cast<std::ptrdiff_t>(queue->head));
    queue->head = 0;
  }
  if (!emitter) {
    // Nothing idle (or what was queued went with its scene): a new copy.
    engine::GameObject* copy = m_EffectScene.isLoaded()
                                   ? engine::Instantiate(particleEvent->gameObject(), m_EffectScene)
                                   : engine::Instantiate(particleEvent->gameObject());
    if (copy) copy->SetActive(true);
    ParticleEvent* event = copy ? copy->GetComponent<ParticleEvent>() : nullptr;
    // A copy without an emitter cannot play, so it is destroyed. The counters are raised further
    // down, which leaves nothing to undo here.
    if (!event || !event->Particle) {
      if (copy) engine::Destroy(copy);
      return;
    }
    // A copy can stop after the manager is gone, so the callback holds a Ref and checks it instead
    // of capturing `this`.
    engine::Ref<EffectPoolManager> self(this);
    event->Init(particleEvent, [self](ParticleEvent* stopped) {
      if (EffectPoolManager* m = self.get()) m->OnGraphicalEffectDestroyed(stopped);
    });
    emitter = event->Particle.get();
  }
  if (is_graphical_only) ++m_CurrentGraphicalEffects;
  ++m_EffectsPlayed;
  engine::Transform* t = emitter->transform();
  t->SetPosition({effect_pos.x, effect_pos.y, 0});
  t->SetRotation((engine::Vector2::Angle(direction, {1, 0}) - kPi) * kRad2Deg);
  emitter->Play();
}

void EffectPoolManager::OnGraphicalEffectDestroyed(ParticleEvent* particle) {
  if (m_CleaningUp || !particle) return;
  --m_CurrentGraphicalEffects;
  if (!particle->Particle) return;
  // Filed under the template, not the copy, because that is the key Play looks up. The queue may
  // have to be made anew when ClearCache has dropped it.
  QueueOf(particle->ParticleTemplate().get(), true)->items.push_back(particle->Particle);
}

void RegisterEffectPoolManagerTypes() {
  ARENA_REGISTER_TYPE(EffectPoolManager, EffectPoolManager::DescribeFields(b));
  SceneCaches::Register("EffectPoolManager", &EffectPoolManager::ClearInstance);
}
