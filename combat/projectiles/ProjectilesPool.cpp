/*
 * Recycles projectiles and explosions, so a new copy is made only when no live idle one is left. A
 * projectile's m_UsingIndex is its slot in m_UsingProjectile, or -1 when it is not in flight;
 * handing out, removal and the frame step must keep the two in agreement. CreateCache comes before
 * a wave's first shot if the copies are to live in the cache scene. Explosions are not tracked
 * while out: they come back only through EnqueueExplosion.
 */
#include "combat/projectiles/ProjectilesPool.h"

#include "combat/base/CacheSceneRegistry.h"
#include "combat/base/SceneCaches.h"
#include "combat/base/SceneSingleton.h"
#include "combat/projectiles/PlayerExplosion.h"
#include "combat/projectiles/Projectile.h"
#include "combat/units/HitBox.h"
#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "engine/core/TypeRegistry.h"
#include "engine/core/World.h"
#include "engine/io/Log.h"
#include "engine/time/Time.h"

ProjectilesPool* ProjectilesPool::Instance() { return SceneSingleton<ProjectilesPool>::Get(); }
void ProjectilesPool::ClearInstance() { SceneSingleton<ProjectilesPool>::Clear(); }

void ProjectilesPool::CreateCache(CacheSceneRegistry& scenes) {
  m_ProjectilesScene = scenes.Create("ProjectilesScene");
}

// Loaded templates and the results of their checks are kept, so the next wave neither reloads nor
// logs them again.
void ProjectilesPool::ClearCache() {
  ++clearCacheCalls;
  Forget();
}

// Setting each index to -1 makes a late EnqueueProjectile do nothing, so an object from the old
// wave cannot enter a new queue. m_Projectiles points into the map just cleared and has to be
// nulled with it.
void ProjectilesPool::Forget() {
  m_AllExplosionsPool.clear();
  m_AllProjectilesPool.clear();
  m_CopiesMade.clear();
  for (const auto& p : m_UsingProjectile)
    if (p) p->m_UsingIndex = -1;
  m_UsingProjectile.clear();
  m_Projectiles = nullptr;
}

// Whatever Load returns is stored, null included, so a path is loaded once at most. The map also
// keeps these templates alive, which keeps the raw pointers used as keys elsewhere valid.
std::shared_ptr<engine::Template> ProjectilesPool::TemplateAt(const std::string& path) {
  if (path.empty()) return nullptr;
  auto it = m_TemplatesByPath.find(path);
  if (it == m_TemplatesByPath.end()) it = m_TemplatesByPath.emplace(path, engine::Template::Load(path)).first;
  return it->second;
}

bool ProjectilesPool::Usable(const std::shared_ptr<engine::Template>& projectileTemplate) {
  const engine::Template* key = projectileTemplate.get();
  // insert reports false for a template seen before, and the stored verdict answers without
  // checking or logging again. A null template is a key like any other.
  if (!m_Checked.insert(key).second) return !m_Unusable.contains(key);
  engine::GameObject* root = projectileTemplate ? projectileTemplate->root() : nullptr;
  const char* missing = !root                                           ? "no template"
                        : !root->GetComponent<Projectile>()             ? "no Projectile"
                        : !root->GetComponentInChildren<::HitBox>(true) ? "no HitBox"
                                                                        : nullptr;
  if (!missing) return true;
  m_Unusable.insert(key);
  if (!root) {
    engine::Log::Error("ProjectilesPool: no DefaulPlayerProjectile; shots naming no template are dropped");
    return false;
  }
  // Named by the path a weapon gave, else as the pool's default.
  std::string where = "DefaulPlayerProjectile '" + root->name() + "'";
  // A linear search is fine here, since this point is reached once per unusable template.
  for (const auto& [path, known] : m_TemplatesByPath)
    if (known.get() == key) where = path;
  engine::Log::Error("ProjectilesPool: projectile template " + where + " has " + missing + "; its shots are dropped");
  return false;
}

Projectile* ProjectilesPool::DequeueProjectile(const std::shared_ptr<engine::Template>& projectileTemplate) {
  const std::shared_ptr<engine::Template>& key = projectileTemplate ? projectileTemplate : DefaulPlayerProjectile;
  if (!Usable(key)) return nullptr;
  // Creates an empty queue on a template's first use. Pointers to unordered_map elements survive
  // rehashing, so m_Projectiles stays good until the map is cleared.
  m_Projectiles = &m_AllProjectilesPool[key.get()];
  // Idle handles whose projectile has been destroyed read as null and are discarded until a live
  // one turns up.
  Projectile* projectile = nullptr;
  while (!m_Projectiles->empty() && !projectile) projectile = m_Projectiles->pop().get();
  if (projectile) {
    ++m_ProjectilesReused;
  } else {
    engine::GameObject* copy = m_ProjectilesScene.isLoaded() ? engine::Instantiate(key->root(), m_ProjectilesScene)
                                                             : engine::Instantiate(key->root());
    projectile = copy->GetComponent<Projectile>();
    // EnqueueProjectile finds the right queue through this field, so it must hold the template
    // actually used, the default included.
    projectile->ProjectileTemplate = key;
    ++m_ProjectilesMade;
    // Its queue gets room for it now, not in a later frame it comes back in.
    m_Projectiles->reserve(++m_CopiesMade[key.get()]);
  }
  // Whatever a previous use set: its kills count only for whoever listens
  // after this hand-out.
  if (::HitBox* hit = projectile->HitBox()) hit->OnKilledThins.Clear();
  // The index is taken before the append: with three in flight, the new one gets slot 3.
  projectile->m_UsingIndex = static_cast<int>(m_UsingProjectile.size());
  m_UsingProjectile.emplace_back(projectile);
  return projectile;
}

// Removes in constant time without keeping order: with slots 0 to 4 in use, removing slot 1 moves
// the projectile from slot 4 into it and shortens the list by one.
void ProjectilesPool::Remove(Projectile* projectile) {
  const int i = projectile->m_UsingIndex;
  projectile->m_UsingIndex = -1;
  const int last = static_cast<int>(m_UsingProjectile.size()) - 1;
  // A projectile that is not in flight, or whose index does not lead back to itself, leaves the
  // list untouched.
  if (i < 0 || i > last || m_UsingProjectile[static_cast<std::size_t>(i)].get() != projectile) return;
  // The last one fills the gap. The frame step walks backwards, so the one
  // moved has been stepped already.
  if (i != last) {
    m_UsingProjectile[static_cast<std::size_t>(i)] = m_UsingProjectile[static_cast<std::size_t>(last)];
    if (Projectile* moved = m_UsingProjectile[static_cast<std::size_t>(i)].get()) moved->m_UsingIndex = i;
  }
  m_UsingProjectile.pop_back();
}

void ProjectilesPool::EnqueueProjectile(Projectile* projectile) {
  if (!projectile) return;
  // Read before Remove, which resets the index to -1.
  const bool inFlight = projectile->m_UsingIndex >= 0;
  Remove(projectile);
  // Only what came from here and was out goes back, and only once.
  if (!inFlight || !projectile->ProjectileTemplate) return;
  m_AllProjectilesPool[projectile->ProjectileTemplate.get()].push(engine::Ref<Projectile>(projectile));
}

PlayerExplosion* ProjectilesPool::DequeueExplosion() {
  PlayerExplosion* explosion = nullptr;
  while (!m_AllExplosionsPool.empty() && !explosion) explosion = m_AllExplosionsPool.pop().get();
  if (explosion) {
    // Reused explosions are activated before the caller has set their damage or area.
    explosion->gameObject()->SetActive(true);
    return explosion;
  }
  engine::GameObject* root = DefaultExplosionTemplate ? DefaultExplosionTemplate->root() : nullptr;
  PlayerExplosion* source = root ? root->GetComponent<PlayerExplosion>() : nullptr;
  if (!source) {
    // The flag limits this to one log line per pool, however many blasts are asked for.
    if (!m_NoExplosionTold) {
      m_NoExplosionTold = true;
      engine::Log::Error(root ? "ProjectilesPool: DefaultExplosionTemplate '" + root->name() +
                                    "' has no PlayerExplosion; no explosion goes off"
                              : std::string("ProjectilesPool: no DefaultExplosionTemplate; no explosion goes off"));
    }
    return nullptr;
  }
  engine::GameObject* copy =
      m_ProjectilesScene.isLoaded() ? engine::Instantiate(root, m_ProjectilesScene) : engine::Instantiate(root);
  explosion = copy->GetComponent<PlayerExplosion>();
  // A template with an inactive root yields an inactive copy, which needs activating to match a
  // reused one.
  if (!copy->activeSelf()) copy->SetActive(true);
  return explosion;
}

// Hand an explosion in once per use: a second entry in the queue would deal the same object out
// twice.
void ProjectilesPool::EnqueueExplosion(PlayerExplosion* explosion) {
  if (explosion) m_AllExplosionsPool.push(engine::Ref<PlayerExplosion>(explosion));
}

int ProjectilesPool::IdleProjectileCount(const engine::Template* projectileTemplate) const {
  auto it = m_AllProjectilesPool.find(projectileTemplate);
  return it == m_AllProjectilesPool.end() ? 0 : static_cast<int>(it->second.size());
}

void ProjectilesPool::OnUpdate() {
  const float dt = engine::Time::deltaTime();
  // Backwards: a projectile may hand itself back during its own step.
  for (int i = static_cast<int>(m_UsingProjectile.size()) - 1; i >= 0; --i) {
    // One step can take several projectiles out of the list, leaving i past the new end.
    if (i >= static_cast<int>(m_UsingProjectile.size())) continue;
    Projectile* p = m_UsingProjectile[static_cast<std::size_t>(i)].get();
    if (p) {
      p->OnUpdate(dt);
    } else {
      // Destroyed while out (its scene went early): forget it.
      m_UsingProjectile[static_cast<std::size_t>(i)] = m_UsingProjectile.back();
      // If the dead slot was itself the last, it was copied onto itself, moved is null, and the
      // pop simply drops it.
      if (Projectile* moved = m_UsingProjectile[static_cast<std::size_t>(i)].get()) moved->m_UsingIndex = i;
      m_UsingProjectile.pop_back();
    }
  }
}

// Projectiles that outlive the pool are left marked as not in flight.
void ProjectilesPool::OnDestroy() {
  TickableBase::OnDestroy();
  Forget();
}

void RegisterProjectilesPoolTypes() {
  ARENA_REGISTER_TYPE(ProjectilesPool, ARENA_FIELD(DefaulPlayerProjectile), ARENA_FIELD(DefaultExplosionTemplate));
  SceneCaches::Register("ProjectilesPool", &ProjectilesPool::ClearInstance);
}
