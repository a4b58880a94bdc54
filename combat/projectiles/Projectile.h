#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "run_model/effects/BurningData.h"

namespace engine {
class Template;
}
class Entity;
class HitBox;
class Unit;

// Base of every projectile: a small object with a hit box that flies
// straight and hurts the units it touches (their hurt handling deals the
// damage); the kind decides what happens to itself after a hit. Pooled ones
// are stepped by the projectile pool, orbiting ones by their pivot.
class Projectile : public engine::Component {
 public:
  // Retired 3.5 s after first leaving the view.
  bool DestroyOnLeavingScreen = true;
  static constexpr float DISABLE_DELAY = 3.5f;
  // The template it was made from: the key of its pool queue; none for a
  // projectile that never came from the pool.
  std::shared_ptr<engine::Template> ProjectileTemplate;

  // Prepares a projectile just handed out; `projectileTemplate` none means
  // the pool's default template; `owner` is the shooter (enemy shooters only).
  virtual void InitData(engine::Vector2 velocity, engine::Vector2 pos,
                        std::shared_ptr<engine::Template> projectileTemplate, Unit* owner);
  // One frame of flight.
  virtual void OnUpdate(float deltaTime);
  // After the unit took this projectile's hit.
  virtual void OnHitBoxHitSomething(Unit* thing_hit) { (void)thing_hit; }

  // Retires the projectile (hit, range, exit timer, owner's death) and hands
  // it back to the pool. A second call before the next InitData does nothing:
  // one step may report two hurt boxes for one shot.
  void SetTobeDisabled();
  // The owner's dead list calls this: the shot goes with its shooter.
  void OnEntityDied(Unit* entity);

  // The hit box's loaded hit.
  void SetDamage(int value, float accuracy, float crit_chance, float crit_damage,
                 std::optional<BurningData> burningData, bool is_healing);
  void SetKnockbackVector(engine::Vector2 direction, float amount);
  void SetEffectScale(float scale);
  // Replaces the ignore list.
  void SetIgnoredObjects(std::vector<engine::Ref<Unit>> ignored);
  void SetFrom(engine::Component* from);
  void EnableHitbox();
  void DisableHitBox();
  int GetDamage();

  // Its hit box, looked up among its children on first use.
  ::HitBox* HitBox();
  engine::Vector3 Velocity() const { return m_Velocity; }
  bool IsRetired() const { return m_ToBeDetroy; }
  bool IsHiding() const { return m_IsHiding; }
  Unit* Owner() const;

 protected:
  engine::Vector3 m_Velocity;
  bool m_ToBeDetroy = false;
  engine::Ref<Unit> m_Owner;
  bool m_IsHiding = false;
  // Game time at which the exit timer ends; < 0 while none runs. Checked in
  // the step instead of a timed sequence, so a projectile leaving the view
  // costs no allocation.
  double m_DisableAt = -1.0;
  engine::Ref<::HitBox> m_HitBox;
  // A second hit box of the kind (a taser's slowing one), never taken as HitBox().
  virtual ::HitBox* SideHitBox() const { return nullptr; }

 private:
  friend class ProjectilesPool;
  int m_UsingIndex = -1;  // place in the pool's in-flight list
};
