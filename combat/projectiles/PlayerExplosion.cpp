/*
 * Runs one blast from the moment its object is enabled until it goes back to the pool. Awake finds
 * the hit box and the smoke among the children, and the later steps check for each, so a template
 * lacking one still works in part. Enabling turns the collider on and starts the timer; the caller
 * loads damage, area and smoke separately. Each hit adds its unit to the hit box's ignore list,
 * which the timer empties before the object is queued for reuse.
 */
#include "combat/projectiles/PlayerExplosion.h"

#include <algorithm>
#include <string>
#include <unordered_set>

#include "combat/audio/AudioManager.h"
#include "combat/base/CombatLinks.h"
#include "combat/projectiles/ProjectilesPool.h"
#include "combat/units/HitBox.h"
#include "combat/units/Unit.h"
#include "engine/core/GameObject.h"
#include "engine/core/TestReset.h"
#include "engine/core/TypeRegistry.h"
#include "engine/io/Log.h"
#include "engine/io/Random.h"
#include "engine/render/ParticleSystem.h"
#include "run_model/stats/ExtensionsStatic.h"

namespace {
// Template names already told of a missing part: every copy would say it again.
std::unordered_set<std::string> toldMissing;
}  // namespace

::HitBox* PlayerExplosion::HitBox() const { return m_HitBox.get(); }
engine::ParticleSystem* PlayerExplosion::Smoke() const { return m_ExplosionSmoke.get(); }

void PlayerExplosion::Awake() {
  m_HitBox = gameObject()->GetComponentInChildren<::HitBox>(true);
  m_ExplosionSmoke = gameObject()->GetComponentInChildren<engine::ParticleSystem>(true);
  // The name is inserted only when a part is missing, and insert reports true just the first time,
  // so each template name is logged once until the reset.
  if ((!m_HitBox || !m_ExplosionSmoke) && toldMissing.insert(name()).second)
    engine::Log::Error("PlayerExplosion '" + name() + "':" + (m_HitBox ? "" : " no HitBox, so it deals no damage;") +
                       (m_ExplosionSmoke ? "" : " no ParticleSystem, so it shows no smoke;") + " it still bangs");
  // The smoke matches the arena floor.
  if (engine::ParticleSystem* smoke = m_ExplosionSmoke.get()) smoke->main().startColor = CombatLinks::MapColor();
  if (::HitBox* hit = m_HitBox.get()) hit->OnHitSomeThins.Add(this, &PlayerExplosion::OnHitSomething);
}

void PlayerExplosion::OnEnable() {
  // The blast starts when the pool hands it out.
  if (::HitBox* hit = m_HitBox.get()) hit->EnableCollider();
  StartCoroutine(Timer());
}

engine::Task PlayerExplosion::Timer() {
  co_await engine::WaitForSeconds(LIFETIME);
  gameObject()->SetActive(false);
  // Emptied before the pool gets the object back, so units hurt by this blast can be hurt by the
  // next.
  if (::HitBox* hit = m_HitBox.get()) hit->IgnoredObjects.clear();
  if (ProjectilesPool* pool = ProjectilesPool::Instance()) pool->EnqueueExplosion(this);
}

// Each unit under the blast is hurt once.
void PlayerExplosion::OnHitSomething(Unit* unit) {
  if (::HitBox* hit = m_HitBox.get()) hit->IgnoredObjects.push_back(engine::Ref<Unit>(unit));
}

void PlayerExplosion::SetDamage(int p_value, float p_accuracy, float p_crit_chance, float p_crit_damage,
                                std::optional<BurningData> p_burning_data, bool is_healing,
                                const std::vector<engine::Ref<Unit>>* ignoredObjects) {
  ::HitBox* hit = m_HitBox.get();
  if (!hit) return;
  hit->SetDamage(p_value, p_accuracy, p_crit_chance, p_crit_damage, std::move(p_burning_data), is_healing);
  // The caller's list is copied, so the units added during the blast don't end up in it. Null
  // means nobody is spared at the start.
  if (ignoredObjects)
    hit->IgnoredObjects = *ignoredObjects;
  else
    hit->IgnoredObjects.clear();
}

void PlayerExplosion::SetArea(float area) {
  // The stat is a percentage: area 1.5 with a stat of 20 gives 1.5 + 20 * 1.5 * 0.01 = 1.8. The
  // floor keeps a strongly negative stat from shrinking or mirroring the blast away.
  const float s = std::max(0.1f, area + ExtensionsStatic::GetStat("explosion_size") * area * 0.01f);
  engine::Transform* t = transform();
  t->SetLocalScale({s, s, t->localScale().z});
}

void PlayerExplosion::SetSmokeAmount(int value) {
  engine::ParticleSystem* smoke = m_ExplosionSmoke.get();
  if (!smoke) return;
  auto& emission = smoke->emission();
  // Burst 0 has to exist before its count can be set.
  if (emission.burstCount() == 0) emission.bursts.push_back({});
  emission.SetBurstCount(0, value);
}

void PlayerExplosion::ShowParticle() {
  if (engine::ParticleSystem* smoke = m_ExplosionSmoke.get()) smoke->Play();
  // Only the collider goes off; the object stays active so the smoke can play until the timer
  // ends.
  if (::HitBox* hit = m_HitBox.get()) hit->DisableCollider();
}

void PlayerExplosion::PlayBang() {
  if (ExplosionSounds.empty()) return;
  AudioManager* audio = AudioManager::Instance();
  if (!audio) return;
  const auto& clip =
      ExplosionSounds[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(ExplosionSounds.size())))];
  const engine::Vector3 at = transform()->position();
  audio->Play(clip, {at.x, at.y}, SoundDBMod, 0.2f, false);
}

void RegisterPlayerExplosionTypes() {
  ARENA_REGISTER_TYPE(PlayerExplosion, ARENA_FIELD(ExplosionSounds), ARENA_FIELD(SoundDBMod),
                      ARENA_METHOD(ShowParticle));
  engine::RegisterReset([] { toldMissing.clear(); });
}
