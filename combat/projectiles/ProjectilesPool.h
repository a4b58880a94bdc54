#pragma once

#include <memory>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "combat/projectiles/IdleQueue.h"
#include "engine/core/Ref.h"
#include "engine/scene/Scene.h"
#include "run_model/tick/TickableBase.h"

namespace engine {
class Template;
}
class CacheSceneRegistry;
class PlayerExplosion;
class Projectile;

// Every projectile and area explosion in the arena comes from here: one
// queue of idle projectiles per template, one of idle explosions, and the
// list of projectiles in flight, which it steps once a frame. Its objects
// live in the wave's cache scene "ProjectilesScene". Queues have no cap: each
// grows to the most of its kind out at one time during the wave.
class ProjectilesPool : public TickableBase {
 public:
  TICKABLE_HOOKS(ProjectilesPool)

  // Used when a caller names no template (editor data).
  std::shared_ptr<engine::Template> DefaulPlayerProjectile;
  std::shared_ptr<engine::Template> DefaultExplosionTemplate;

  static ProjectilesPool* Instance();
  static void ClearInstance();

  // A wave starts: its cache scene, made in `scenes`.
  void CreateCache(CacheSceneRegistry& scenes);
  // Between waves, before the cache scene goes: forgets every pooled and
  // in-flight object (they go with the scene).
  void ClearCache();

  // Oldest idle projectile of the template (none: the default), else a new
  // copy; in flight from now on and not yet active. Null, with one log line
  // per template, when the template has no Projectile or no HitBox.
  Projectile* DequeueProjectile(const std::shared_ptr<engine::Template>& projectileTemplate);
  // Back from flight: into its template's queue (only when it came from one).
  void EnqueueProjectile(Projectile* projectile);
  // Oldest idle explosion, activated, else a new copy; its activation starts
  // its blast. Null, logged once, without an explosion template.
  PlayerExplosion* DequeueExplosion();
  void EnqueueExplosion(PlayerExplosion* explosion);

  // A weapon stats' template path as a template (loaded once).
  std::shared_ptr<engine::Template> TemplateAt(const std::string& path);

  void OnUpdate() override;

  // Read-only views for the match and the tests.
  const std::vector<engine::Ref<Projectile>>& UsingProjectiles() const { return m_UsingProjectile; }
  int IdleProjectileCount(const engine::Template* projectileTemplate) const;
  int IdleExplosionCount() const { return static_cast<int>(m_AllExplosionsPool.size()); }
  engine::Scene ProjectilesScene() const { return m_ProjectilesScene; }
  // Copies made and hand-outs served from a queue, this match.
  int ProjectilesMade() const { return m_ProjectilesMade; }
  int ProjectilesReused() const { return m_ProjectilesReused; }
  int clearCacheCalls = 0;

 protected:
  void OnDestroy() override;

 private:
  using Queue = IdleQueue<engine::Ref<Projectile>>;
  bool Usable(const std::shared_ptr<engine::Template>& projectileTemplate);
  void Remove(Projectile* projectile);
  void Forget();

  std::unordered_map<const engine::Template*, Queue> m_AllProjectilesPool;
  std::unordered_map<const engine::Template*, std::size_t> m_CopiesMade;
  IdleQueue<engine::Ref<PlayerExplosion>> m_AllExplosionsPool;
  std::vector<engine::Ref<Projectile>> m_UsingProjectile;
  Queue* m_Projectiles = nullptr;
  engine::Scene m_ProjectilesScene;
  // Templates already checked, and those found unusable (told once).
  std::unordered_set<const engine::Template*> m_Checked, m_Unusable;
  std::unordered_map<std::string, std::shared_ptr<engine::Template>> m_TemplatesByPath;
  bool m_NoExplosionTold = false;
  int m_ProjectilesMade = 0;
  int m_ProjectilesReused = 0;
};
