#pragma once

#include <vector>

#include "combat/enemies/MonsterController.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class MovementBehavior;
class UIProgressBar;

// One phase of a boss: entered when health falls to a share of the maximum
// or after a count of whole seconds; it brings its own movement and attack.
class BossState : public engine::Component {
 public:
  float HpStart = 0.5f;
  float TimerStart = 45.0f;
  engine::Ref<::MovementBehavior> MovementBehavior;
  engine::Ref<::AttackBehavior> AttackBehavior;
};

// An enemy with phases and a health bar. The spawner keeps bosses in a list
// of their own.
class Boss : public MonsterController {
 public:
  Clip ChangeStateSound;
  engine::Ref<UIProgressBar> LifeBar;

  void Awake() override;
  void Init() override;
  void OnUpdate() override;
  void Die(engine::Vector2 knockback_vector, bool isClearUp) override;
  void OnFirstActivation() override;
  virtual void OnStateChange(int newState);

  void OnHealthUpdated(float current, float max);
  // Once per whole second of game time: enters at most one phase.
  void OnCheckStateTimerTimeout();

  int CurrentState() const { return m_CurrentState; }
  float ElapsedTime() const { return m_ElapsedTime; }
  const std::vector<engine::Ref<BossState>>& BossStates() const { return m_BossStates; }

  template <class B>
  static void DescribeBoss(B& b) {
    MonsterController::DescribeMonster(b);
    b.Field("ChangeStateSound", &Boss::ChangeStateSound);
    b.Field("LifeBar", &Boss::LifeBar);
  }

 protected:
  std::vector<engine::Ref<BossState>> m_BossStates;
  // Kept across lives, as the phase timers were authored against it.
  float m_ElapsedTime = 0.0f;
  int m_CurrentState = -1;
  float m_Time = 0.0f;

 private:
  // Logged once per template and phase; the strings are built only then.
  void ReportMissingBehaviour(int state, const char* field) const;

  // What the template gave the boss: a pooled boss starts each life with them.
  engine::Ref<::MovementBehavior> m_CreationMovement;
  engine::Ref<::AttackBehavior> m_CreationAttack;
  bool m_BossActivationDone = false;
};
