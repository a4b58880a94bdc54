/*
 * Runs an enemy through phases. Init gathers the BossState components below the boss and readies
 * their behaviours; OnUpdate then checks about once a second whether health or time has reached a
 * later phase, and entering one swaps the movement and attack in use. Health changes reach the
 * life bar through a listener, and death hides the bar.
 */
#include "combat/enemies/Boss.h"

#include <string>

#include "combat/audio/AudioManager.h"
#include "combat/base/CombatLinks.h"
#include "combat/base/UIProgressBar.h"
#include "combat/enemies/SkeletonChecks.h"
#include "combat/units/AttackBehavior.h"
#include "combat/units/MovementBehavior.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/time/Time.h"
#include "run_model/run/RunData.h"
#include "run_model/stats/EffectDictionary.h"
#include "run_model/stats/ExtensionsStatic.h"

namespace {
const std::string kDoubleBoss = "double_boss";
}  // namespace

void Boss::Awake() {
  MonsterController::Awake();
  m_CreationMovement = m_CurrentMoveMentBehavior;
  m_CreationAttack = m_CurrentAttackBehavior;
}

void Boss::OnFirstActivation() {
  MonsterController::OnFirstActivation();
  // The listener is added once for the object and stays through its pooled lives.
  if (m_BossActivationDone) return;
  m_BossActivationDone = true;
  OnHealthUpdate.Add(this, &Boss::OnHealthUpdated);
}

void Boss::Init() {
  // A pooled boss starts its new life with what the template gave it, not
  // with the last phase of its earlier one.
  m_CurrentMoveMentBehavior = m_CreationMovement;
  m_CurrentAttackBehavior = m_CreationAttack;
  MonsterController::Init();
  m_CurrentState = -1;
  m_Time = engine::Time::time();
  const int w = RunData::GameWave;
  const int waves = CombatLinks::WaveCount();
  float factor = 1.0f;
  // The double_boss effect is tested first, so it wins when both cases hold. With 20 waves it
  // applies from GameWave 19 on; without it, waves up to 11 use 0.85, which turns 1000 health into
  // 850.
  if (ExtensionsStatic::GetEffect<int>(RunData::Effects, kDoubleBoss) >= 1 && waves > 0 && w >= waves - 1)
    factor = 0.75f;
  else if (w <= 11)
    factor = 0.85f;
  if (factor != 1.0f) {
    MaxStats.health = ExtensionsStatic::FloatToInt(static_cast<float>(MaxStats.health) * factor);
    CurrentStats.health = MaxStats.health;
  }
  m_BossStates.clear();
  for (BossState* state : gameObject()->GetComponentsInChildren<BossState>(true)) {
    m_BossStates.emplace_back(state);
    // Readied now for all phases, because entering one only changes which behaviour is in use.
    if (::MovementBehavior* movement = state->MovementBehavior.get()) movement->Init(this);
    if (::AttackBehavior* attack = state->AttackBehavior.get()) attack->Init(this);
  }
  if (m_BossStates.empty())
    SkeletonChecks::ReportOnce(name() + "/BossState",
                               "Boss '" + name() + "': no BossState; it keeps its creation behaviours");
}

void Boss::OnUpdate() {
  MonsterController::OnUpdate();
  OnCheckStateTimerTimeout();
}

void Boss::OnCheckStateTimerTimeout() {
  // A fallen boss would pass every health check: it neither walks nor
  // announces phases while its death plays.
  if (IsDead) return;
  const float now = engine::Time::time();
  // A late frame still counts as one second: after a gap of 1.3 s the elapsed time grows by 1.
  if (now - m_Time < 1.0f) return;
  m_Time = now;
  m_ElapsedTime += 1.0f;
  const float maxHealth = static_cast<float>(MaxStats.health);
  const float health = static_cast<float>(CurrentStats.health);
  // The search starts past the current phase, so a boss never goes back within a life. If a later
  // phase qualifies before an earlier one, the earlier one is skipped for good.
  for (int s = m_CurrentState + 1; s < static_cast<int>(m_BossStates.size()); ++s) {
    BossState* state = m_BossStates[s].get();
    if (!state) continue;
    // Either condition is enough. With HpStart 0.5, TimerStart 45 and 1000 maximum health, the
    // phase starts at 500 health or at 45 counted seconds.
    if (!(state->HpStart * maxHealth >= health || m_ElapsedTime >= state->TimerStart)) continue;
    // Called before m_CurrentState changes, so an override that reads CurrentState() still sees
    // the phase being left.
    OnStateChange(s);
    if (AudioManager* audio = AudioManager::Instance()) audio->Play2D(ChangeStateSound, 0.0f, 0.0f, true);
    m_CurrentState = s;
    if (::MovementBehavior* movement = state->MovementBehavior.get())
      m_CurrentMoveMentBehavior = movement;
    else
      ReportMissingBehaviour(s, "MovementBehavior");
    if (::AttackBehavior* attack = state->AttackBehavior.get())
      m_CurrentAttackBehavior = attack;
    else
      ReportMissingBehaviour(s, "AttackBehavior");
    // When health falls past two thresholds at once, the second phase waits for the next check.
    return;
  }
}

void Boss::ReportMissingBehaviour(int state, const char* field) const {
  const std::string phase = "BossState " + std::to_string(state);
  SkeletonChecks::ReportOnce(name() + "/" + phase + "/" + field,
                             "Boss '" + name() + "': " + phase + ": no " + field + "; it keeps the one in use");
}

// The phase may replace an attack that has stopped the boss and would have freed it later, as
// ChargingAttackBehavior does between StartShoot and Shoot.
void Boss::OnStateChange(int) { CanMove = true; }

void Boss::OnHealthUpdated(float current, float max) {
  UIProgressBar* bar = LifeBar.get();
  if (!bar) return;
  // The bar appears with the first health update rather than at the spawn.
  if (bar->IsHidden()) bar->SetShowState(true);
  bar->UpdateValue(current, max);
}

void Boss::Die(engine::Vector2 knockback_vector, bool isClearUp) {
  MonsterController::Die(knockback_vector, isClearUp);
  if (UIProgressBar* bar = LifeBar.get()) bar->SetShowState(false);
}

void RegisterBossTypes() {
  ARENA_REGISTER_TYPE(BossState, ARENA_FIELD(HpStart), ARENA_FIELD(TimerStart), ARENA_FIELD(MovementBehavior),
                      ARENA_FIELD(AttackBehavior));
  ARENA_REGISTER_TYPE(Boss, Boss::DescribeBoss(b));
}
