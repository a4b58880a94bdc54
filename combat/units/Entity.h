#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/math/Vector2.h"
#include "run_model/events/GameEvent.h"

class UnitStats;

// Every arena object the match places and pools: enemies, bosses, trees, the
// player and the player's structures. Entities never step themselves; the
// spawner (or the player's root) calls OnUpdate and OnFixUpdate.
class Entity : public engine::Component {
 public:
  using DeadToken = GameEvent<Entity*>::Token;

  bool IsDead = false;
  // The stat asset; the spawner sets it before every Init of a unit.
  UnitStats* Stats = nullptr;
  // The rectangle of random movement targets, 50 units inside the arena as
  // it was when the object was created.
  engine::Vector2 MinPos, MaxPos;
  bool InitSuccess = false;

  // Creation hook.
  void Awake() override;

  virtual void Init();
  virtual void OnUpdate() {}
  virtual void OnFixUpdate() {}
  virtual void OnHurt() {}
  virtual void DeactivateBurningSpread() {}
  virtual void OnAnimationFinished(std::string name) { (void)name; }
  virtual void Die(engine::Vector2 knockback_vector, bool isClearUp);

  // End of the death animation: the dead actions, then the object goes
  // inactive (back to its pool).
  void DeathAniamtionFinished();

  template <class T, class Method>
  void AddDeadAction(T* target, Method method) {
    m_OnDead.Add(target, method);
  }
  DeadToken AddDeadAction(GameEvent<Entity*>::Handler handler) { return m_OnDead.Add(std::move(handler)); }
  // Takes out the last equal subscription.
  template <class T, class Method>
  void RemoveDeadAction(T* target, Method method) {
    m_OnDead.Remove(target, method);
  }
  void RemoveDeadAction(DeadToken token) { m_OnDead.Remove(token); }
  int DeadActionCount() const { return m_OnDead.Count(); }

 protected:
  GameEvent<Entity*> m_OnDead;
};
