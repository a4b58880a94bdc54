/*
 * Drives the player's unit through a wave: movement, weapons, health, pickups, death and rebirth.
 * Init prepares each wave by rebuilding weapons, skin and stats from RunData and starting the
 * timed sequences; CleanUp ends them. Both work through m_CleaningUp, which the repeating
 * sequences check after each wait. OnUpdate reads the movement, sets animation and velocity, and
 * steps the weapons. Damage comes in through TakeDamage and healing through OnHealingEffect, while
 * CheckHpRegen restarts regeneration when health may have room again.
 */
#include "combat/player/FirstPlayerController.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "combat/audio/AudioManager.h"
#include "combat/base/CurrentMatchState.h"
#include "combat/base/CurrentPlayer.h"
#include "combat/base/PageHooks.h"
#include "combat/feedback/TipManager.h"
#include "combat/player/PlayerReferences.h"
#include "combat/units/HitBox.h"
#include "combat/units/HurtBox.h"
#include "combat/units/MovementBehavior.h"
#include "combat/units/OnTriggerEvent.h"
#include "combat/units/PickupView.h"
#include "combat/weapons/WeaponBase.h"
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/TestReset.h"
#include "engine/core/TypeRegistry.h"
#include "engine/core/World.h"
#include "engine/io/Format.h"
#include "engine/io/Log.h"
#include "engine/io/Random.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Material.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/time/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "run_model/cards/AppearanceData.h"
#include "run_model/cards/WeaponCard.h"
#include "run_model/combat_effects/AlienEyesEffect.h"
#include "run_model/combat_effects/ItemExplodingEffect.h"
#include "run_model/combat_effects/ProjectileEffect.h"
#include "run_model/effects/StatEffect.h"
#include "run_model/events/EventHelper.h"
#include "run_model/run/RunData.h"
#include "run_model/run/TempStats.h"
#include "run_model/stats/ExtensionsStatic.h"
#include "run_model/stats/UnitStats.h"
#include "run_model/weapons/ExplodingEffect.h"
#include "run_model/weapons/WeaponService.h"

// A reference to the flag CurrentPlayer holds, not a copy: code that reads it there sees the turns
// made here.
bool& FirstPlayerController::FaceRight = CurrentPlayer::FaceRight();

namespace {

const std::string kHintRange = "_hint_range";

int IntEffect(const std::string& key) { return ExtensionsStatic::GetEffect<int>(RunData::Effects, key); }

// Gives null when no list is found under the key, and a list that is found may still be empty, so
// callers test for both.
template <class T>
EffectList<T>* ListEffect(const std::string& key) {
  auto list = ExtensionsStatic::GetEffect<EffectList<T>>(RunData::Effects, key);
  return list ? &*list : nullptr;
}

bool IsPlaying() { return CurrentMatchState::Get() == MatchState::Playing; }

PickupView* PickupOn(engine::Collider2D& other) { return other.GetComponent<PickupView>(); }

}  // namespace

engine::SpriteRenderer* FirstPlayerController::Body() const { return m_Body.get(); }
engine::Animator* FirstPlayerController::GetAnimator() const { return m_Animator.get(); }

// The held references can outlive their pickups; entries whose pickup is gone are left out of the
// result but not removed from the list.
std::vector<PickupView*> FirstPlayerController::ConsumablesInRange() const {
  std::vector<PickupView*> alive;
  for (const auto& pickup : m_ConsumablesInRange)
    if (pickup) alive.push_back(pickup.get());
  return alive;
}

engine::SpriteRenderer* FirstPlayerController::AppeareanceSlot(const std::string& slot) const {
  auto found = m_AppeareanceSprites.find(slot);
  return found == m_AppeareanceSprites.end() ? nullptr : found->second.get();
}

void FirstPlayerController::Awake() {
  Unit::Awake();
  engine::GameObject* go = gameObject();
  // A template field cannot name a bare transform: the child of that name serves.
  if (!WeaponContainer) WeaponContainer = transform()->Find("WeaponContainer");
  m_Body = go->GetComponentInChildren<engine::SpriteRenderer>();
  if (!m_Body) engine::Log::Error("FirstPlayerController '" + name() + "': no body sprite; no hit flash, no pieces");
  // The animator named by PlayerReferences comes first; the search through the children is the
  // fallback when that gives none.
  if (::PlayerReferences* root = PlayerReferences.get()) m_Animator = root->Animator;
  if (!m_Animator) m_Animator = go->GetComponentInChildren<engine::Animator>();
  if (!m_CurrentMoveMentBehavior)
    engine::Log::Error("FirstPlayerController '" + name() + "': the template has no PlayerInput; the player stands");
  // Editor data expected to be present: said once per list.
  const std::pair<const char*, const std::vector<Clip>*> lists[] = {
      {"HpRegenSounds", &HpRegenSounds}, {"StepSounds", &StepSounds}, {"AlienSounds", &AlienSounds}};
  for (const auto& [field, clips] : lists)
    if (clips->empty())
      engine::Log::Warning("FirstPlayerController '" + name() + "': " + field + " is empty; that sound is not played");
  m_LifeStealWait = 0.1f;
  m_LoseHealthWait = 1.0f;
  m_HealthRegenTime = 5.0f;
  FaceRight = true;
  OnHealthUpdate.Add(this, &FirstPlayerController::UpdateHealthUI);
  // These two hubs are shared by the whole game and outlive the player, so OnDestroy has to remove
  // both listeners again.
  EventHelper::onHealingEffect.Add(this, &FirstPlayerController::OnHealingEffect);
  EventHelper::onLifeSteal.Add(this, &FirstPlayerController::OnLifeStealEffect);
}

void FirstPlayerController::Start() {
  // Init can raise this to 2, so Start has to run before the first Init or the doubling would be
  // lost.
  m_HpRegenVal = 1;
  if (OnTriggerEvent* attract = ItemAttractArea.get()) {
    attract->AddTriggerEnterListener(this, &FirstPlayerController::OnItemAttractAreaEntered);
    attract->AddTriggerExitListener(this, &FirstPlayerController::OnItemAttractAreaExited);
  }
  if (OnTriggerEvent* pickup = ItemPickupArea.get())
    pickup->AddTriggerEnterListener(this, &FirstPlayerController::OnItemPickupAreaEntered);
}

void FirstPlayerController::OnDestroy() {
  EventHelper::onHealingEffect.Remove(this, &FirstPlayerController::OnHealingEffect);
  EventHelper::onLifeSteal.Remove(this, &FirstPlayerController::OnLifeStealEffect);
}

void FirstPlayerController::SetHintRange(float value) {
  if (engine::SpriteRenderer* body = m_Body.get()) body->material().SetFloat(kHintRange, value);
}

void FirstPlayerController::EnableHurtBox() {
  if (HurtBox* hurtBox = m_HurtBox.get()) hurtBox->EnableCollider();
}

// Wave start.
void FirstPlayerController::Init() {
  // CleanUp stops the sequences wherever they stand, so the flags they would have reset at their
  // end can be left over from the last wave. They are put back by hand here: a life steal timer
  // cut short, for example, would otherwise block life steal for good.
  CanMove = true;
  m_IsInvincible = false;
  m_HealthIsRegening = false;
  m_CleaningUp = false;
  m_LifeStealTimerIsStop = true;
  SetHintRange(0.0f);
  EnableHurtBox();
  SetPickRange();

  float t = RunData::GetHpRegenerationTime(static_cast<int>(ExtensionsStatic::GetStat("stat_hp_regeneration")));
  // From a torture value of 2 upwards the regeneration ticks once a second, whatever the
  // regeneration stat gives.
  if (IntEffect("torture") >= 2) t = 1.0f;
  if (t != m_HealthRegenTime) m_HealthRegenTime = t;
  if (IntEffect("double_hp_regen") > 0) m_HpRegenVal = 2;

  auto* explodeOnHit = ListEffect<ItemExplodingEffect>("explode_on_hit");
  if (explodeOnHit && !explodeOnHit->empty()) InitExplodingStats();
  // A wave's end stops both; should a wave start without one, the old
  // sequence still goes first, so there is never more than one of each.
  StopCoroutine("OnLoseHealthTimerTimeout");
  StopCoroutine("OnAlienEyesTimeout");
  if (IntEffect("lose_hp_per_second") > 0) StartCoroutine("OnLoseHealthTimerTimeout");
  auto* alienEyes = ListEffect<ProjectileEffect>("alien_eyes");
  if (alienEyes && !alienEyes->empty()) {
    // The wait is filled in once, when it has no positive value yet, and kept for later waves.
    if (m_AlienEyesWait <= 0.0f) m_AlienEyesWait = static_cast<float>(AlienEyesEffect::ALIEN_EYES_CD);
    StartCoroutine("OnAlienEyesTimeout");
  }

  // Has to come before the starting health is set: it recomputes MaxStats, which the lines below
  // read, and copies them over CurrentStats, which would overwrite a health value set earlier.
  ApplyItemEffect();

  const float maxHealth = static_cast<float>(MaxStats.health);
  // hp_start_wave is a percentage of the maximum: 50 with a maximum of 40 starts the wave at 20.
  // The floor of 1 keeps a small percentage from starting the player at zero.
  CurrentStats.health =
      std::max(1, static_cast<int>(static_cast<float>(IntEffect("hp_start_wave")) * 0.01f * maxHealth));
  const int nextWave = IntEffect("hp_start_next_wave");
  // 100 stands for no special start. Another value replaces the result of hp_start_wave rather
  // than adding to it.
  if (nextWave != 100) {
    CurrentStats.health = std::max(1, static_cast<int>(static_cast<float>(nextWave) * 0.01f * maxHealth));
    // It lasts one wave.
    RunData::Effects.SetInt("hp_start_next_wave", 100);
  }
  // Needs the final starting health and a lowered m_CleaningUp, as it starts regeneration just
  // when health is below the maximum and no cleanup is on.
  CheckHpRegen();
  UpdateHealthUI(static_cast<float>(CurrentStats.health), maxHealth);
}

void FirstPlayerController::SetPickRange() {
  OnTriggerEvent* area = ItemAttractArea.get();
  auto* circle = area ? dynamic_cast<engine::CircleCollider2D*>(area->Collider()) : nullptr;
  if (!circle) return;
  const float range = (1.0f + static_cast<float>(IntEffect("pickup_range")) * 0.01f) * static_cast<float>(BASE_RADIUS);
  // pickup_range is a percentage on top of BASE_RADIUS, so 50 gives one and a half times the base.
  // A strongly negative value still leaves a radius of 30.
  circle->SetRadius(std::max(30.0f, range));
}

void FirstPlayerController::InitExplodingStats() {
  auto* list = ListEffect<ItemExplodingEffect>("explode_on_hit");
  if (!list || list->empty() || !list->front()) return;
  // Kept in a member because the list passed to InitBaseStats holds just a plain pointer to it.
  m_ExplodeOnHitEffect = std::make_shared<ExplodingEffect>();
  const std::vector<Effect*> effects{m_ExplodeOnHitEffect.get()};
  m_ExplodeOnHitStats = WeaponService::InitBaseStats(list->front()->WeaponStats, 0, nullptr, &effects, false);
}

// Rebuilds what the player carries and wears from RunData instead of working out differences, so
// it can run again at each wave start.
void FirstPlayerController::ApplyItemEffect() {
  // The old weapons go a moment later, so nothing still stepping them meets a freed one.
  for (const auto& weapon : CurrentWeapons)
    if (weapon) engine::Destroy(weapon->gameObject(), 0.03f);
  // Emptied at once, although the objects live a moment longer, so OnUpdate and OnFixUpdate stop
  // stepping the old weapons right away.
  CurrentWeapons.clear();
  for (WeaponCard* card : RunData::Weapons)
    if (card) AddWeapon(card);
  // Placed after the whole list is filled, since the call takes all weapons together.
  WeaponService::SetWeaponsPos(CurrentWeapons);

  ClearAppeareance();
  // Walked from the back, so when two pieces share a slot the one nearer the front of the list is
  // applied last and is the one shown.
  for (auto it = RunData::AppearanceData.rbegin(); it != RunData::AppearanceData.rend(); ++it)
    if (*it) UpdatePlayerSkin(**it);

  UpdatePlayerStats();
  CurrentStats.Copy(MaxStats, false);
}

// SHOOT cards copy the RangedWeapon template and other cards the MeleeWeapon one. A missing
// template costs just this card its weapon; the rest are still added.
void FirstPlayerController::AddWeapon(WeaponCard* card) {
  const bool ranged = card->AttackType == AttackType::SHOOT;
  WeaponBase* shape = ranged ? RangedWeapon.get() : MeleeWeapon.get();
  if (!shape) {
    engine::Log::Error("FirstPlayerController '" + name() + "': no " + (ranged ? "RangedWeapon" : "MeleeWeapon") +
                       " template; the card '" + card->ItemName + "' gets no weapon");
    return;
  }
  engine::GameObject* copy =
      engine::Instantiate(shape->gameObject(), WeaponContainer ? WeaponContainer.get() : transform());
  WeaponBase* weapon = copy ? copy->GetComponent<WeaponBase>() : nullptr;
  if (!weapon) return;
  weapon->WeaponEnable(card);
  CurrentWeapons.emplace_back(weapon);
}

void FirstPlayerController::ClearAppeareance() {
  // The renderers are kept with no sprite, so UpdatePlayerSkin can reuse a slot instead of making
  // a new copy for each wave.
  for (auto& [slot, renderer] : m_AppeareanceSprites)
    if (renderer) renderer->SetSprite(nullptr);
}

void FirstPlayerController::UpdatePlayerSkin(const AppearanceData& piece) {
  std::shared_ptr<engine::Sprite> sprite = engine::Sprite::Load(piece.Sprite);
  if (!sprite)
    engine::Log::Error("FirstPlayerController: appearance sprite '" + piece.Sprite + "' for slot '" + piece.Position +
                       "' does not load; the slot stays empty");
  engine::SpriteRenderer* renderer = AppeareanceSlot(piece.Position);
  if (!renderer) {
    if (!AppeareanceTemplate || !m_Body) return;
    engine::GameObject* copy = engine::Instantiate(AppeareanceTemplate->gameObject(), m_Body->transform());
    if (!copy) return;
    copy->SetActive(true);
    renderer = copy->GetComponent<engine::SpriteRenderer>();
    if (!renderer) return;
    m_AppeareanceSprites[piece.Position] = renderer;
  }
  // Runs for a sprite that failed to load as well, which leaves the slot blank instead of showing
  // an earlier piece.
  renderer->SetSprite(sprite);
  renderer->SetSortingOrder(piece.Depth);
}

// Recomputes the maximum values from the run's stats and copies speed, damage, armor and dodge to
// the current ones. Current health is left alone, so a change of stats in mid-wave neither heals
// nor hurts.
void FirstPlayerController::UpdatePlayerStats() {
  const int oldMax = MaxStats.health;
  // A cap below 1 would leave no valid range: the floor of 1 wins.
  const int cap = IntEffect("hp_cap");
  const float finalHp = ExtensionsStatic::GetStat("stat_max_hp");
  // With stat_max_hp at 120 and a cap of 100 the maximum is 100.
  MaxStats.health = std::max(1, static_cast<int>(std::min(finalHp, static_cast<float>(cap))));
  const float baseSpeed = Stats ? static_cast<float>(Stats->Speed) : 0.0f;
  // stat_speed is a percentage of the unit's base speed: 50 on a base of 400 gives 600.
  MaxStats.speed = static_cast<int>((1.0f + ExtensionsStatic::GetStat("stat_speed") * 0.01f) * baseSpeed);
  MaxStats.armor = static_cast<int>(ExtensionsStatic::GetStat("stat_armor"));
  // Both values are percentages turned into a fraction: a dodge of 80 under a cap of 60 ends up as
  // 0.6.
  MaxStats.dodge =
      std::min(static_cast<float>(IntEffect("dodge_cap")) * 0.01f, ExtensionsStatic::GetStat("stat_dodge") * 0.01f);
  auto* explodeOnHit = ListEffect<ItemExplodingEffect>("explode_on_hit");
  if (explodeOnHit && !explodeOnHit->empty()) InitExplodingStats();
  CurrentStats.speed = MaxStats.speed;
  CurrentStats.damage = MaxStats.damage;
  CurrentStats.armor = MaxStats.armor;
  CurrentStats.dodge = MaxStats.dodge;
  // A raised maximum can put a full player below it, so regeneration has to be checked again along
  // with the display.
  if (MaxStats.health != oldMax) {
    UpdateHealthUI(static_cast<float>(CurrentStats.health), static_cast<float>(MaxStats.health));
    CheckHpRegen();
  }
}

void FirstPlayerController::OnUpdate() {
  Flash(engine::Time::deltaTime());
  if (CanMove) {
    const engine::Vector3 movement = GetMovement();
    CurrentMovement = {movement.x, movement.y};
  } else {
    // Zero still goes through UpdateAnimation below, which is what stops the body and returns the
    // player to idle.
    CurrentMovement = engine::Vector2::zero();
  }
  UpdateAnimation(CurrentMovement);
  for (auto it = CurrentWeapons.rbegin(); it != CurrentWeapons.rend(); ++it)
    if (*it) (*it)->OnUpdate();
}

void FirstPlayerController::OnFixUpdate() {
  Unit::OnFixUpdate();
  for (auto it = CurrentWeapons.rbegin(); it != CurrentWeapons.rend(); ++it)
    if (*it) (*it)->OnFixedUpdate();
}

void FirstPlayerController::UpdateAnimation(engine::Vector2 movement) {
  const bool moving = movement != engine::Vector2::zero();
  auto* standingBonuses = ListEffect<StatEffect>("temp_stats_while_not_moving");
  // The flag makes sure the bonuses are added once when the player stops and taken off once when
  // it moves again, not on each frame.
  if (!m_NotMovingBonusesApplied && standingBonuses && !standingBonuses->empty() && !moving) {
    for (StatEffect* bonus : *standingBonuses)
      if (bonus) TempStats::AddStat(bonus->Key, bonus->value);
    m_NotMovingBonusesApplied = true;
    // The stats have just changed, so waiting weapons are limited to their present cooldown.
    ResetWeaponCD();
  } else if (m_NotMovingBonusesApplied && moving) {
    if (standingBonuses)
      for (StatEffect* bonus : *standingBonuses)
        if (bonus) TempStats::RemoveStat(bonus->Key, bonus->value);
    m_NotMovingBonusesApplied = false;
    ResetWeaponCD();
  }

  if (moving) {
    // Smoke and the Walk flag change just on the step from idle to moving and back, so the smoke
    // is not restarted each frame.
    if (CurrentMoveState == MoveState::Idle) {
      if (RunSmoke) RunSmoke->Play();
      if (m_Animator) m_Animator->SetBool("Walk", true);
    }
    CurrentMoveState = MoveState::Move;
    // Straight up or down keeps the facing the player had.
    if (movement.x != 0.0f) SwitchForward(movement.x > 0.0f);
  } else {
    if (CurrentMoveState == MoveState::Move) {
      if (RunSmoke) RunSmoke->Stop();
      if (m_Animator) m_Animator->SetBool("Walk", false);
    }
    CurrentMoveState = MoveState::Idle;
  }
  // No inertia and no knockback: the joystick's direction times the speed.
  if (engine::Rigidbody2D* body = m_Rigidbody.get())
    body->SetVelocity(movement * std::max(0.0f, static_cast<float>(CurrentStats.speed)));
}

void FirstPlayerController::SwitchForward(bool right) {
  FaceRight = right;
  if (m_Body) m_Body->transform()->SetLocalRotation(0.0f, !right);
}

void FirstPlayerController::ResetWeaponCD() {
  for (const auto& weapon : CurrentWeapons) {
    if (!weapon || !weapon->WeaponStats || !weapon->WeaponStats->Stats) continue;
    // Cuts a remaining wait but never extends it: with a weapon cooldown of 25, a remaining 40
    // becomes 25 and a remaining 10 stays.
    weapon->CurrentCooldown =
        std::min(weapon->CurrentCooldown, static_cast<float>(weapon->WeaponStats->Stats->coolDown));
  }
}

void FirstPlayerController::Flash(float deltaTime) {
  // A negative time means no flash is running. A flash begins when the time is set to exactly
  // FLASHTIME: the first step lights the body, later ones count down, and the one that goes below
  // zero turns it off.
  if (m_FlashTime < 0.0f) return;
  if (m_FlashTime == FLASHTIME) SetHintRange(1.0f);
  m_FlashTime -= deltaTime;
  if (m_FlashTime < 0.0f) SetHintRange(0.0f);
}

int FirstPlayerController::GetDamageValue(int damagevalue, bool armor_applied, bool) {
  if (!armor_applied) return damagevalue;
  const float softened = RunData::GetArmorCoef(CurrentStats.armor) * static_cast<float>(damagevalue);
  // Armor cannot take a hit below 1: damage 3 at a coefficient of 0.2 would be 0.6 and is raised
  // to 1.
  return ExtensionsStatic::FloatToInt(std::max(1.0f, softened));
}

float FirstPlayerController::GetIframes(int damage) const {
  const float maxHealth = static_cast<float>(std::max(1, MaxStats.health));
  // The window grows with the share of the maximum health lost: 10 damage out of 100 gives 0.1 *
  // 0.4 * 6.7 = 0.268 seconds before the limits are applied.
  return std::clamp(static_cast<float>(damage) / maxHealth * 0.4f * 6.7f, MIN_IFRAMES, MAX_IFRAMES);
}

int FirstPlayerController::TakeDamage(int value, HitBox* hitbox, bool dodgeable, bool armor_applied, Clip custom_sound,
                                      float base_effect_scale, bool bypass_invincibility) {
  if (!IsPlaying()) return 0;
  // Comes before the invincibility test, so a healing hit box still works during the window after
  // a hit.
  if (hitbox && hitbox->is_healing) {
    OnHealingEffect(value, false);
    return 0;
  }
  if (m_IsInvincible && !bypass_invincibility) return 0;

  const int r =
      Unit::TakeDamage(value, hitbox, dodgeable, armor_applied, std::move(custom_sound), base_effect_scale, false);
  if (r >= 1) {
    // The player has just lost health, so consumables held back at full health are now worth
    // pulling in. They leave the list when picked up or out of range.
    for (const auto& pickup : m_ConsumablesInRange)
      if (pickup) pickup->AttractTo(transform());
    auto* explodeOnHit = ListEffect<ItemExplodingEffect>("explode_on_hit");
    // The stats are not built here but in InitExplodingStats, which Init and UpdatePlayerStats
    // call; without them there is no explosion.
    if (explodeOnHit && !explodeOnHit->empty() && explodeOnHit->front() && m_ExplodeOnHitStats) {
      const engine::Vector3 p = transform()->position();
      const WeaponStats& s = *m_ExplodeOnHitStats;
      WeaponService::Explode(*explodeOnHit->front(), {p.x, p.y}, s.damage, s.accuracy, s.critChance, s.critDamage,
                             s.BurningData, false, nullptr);
    }
    if (auto* onHit = ListEffect<StatEffect>("temp_stats_on_hit"))
      for (StatEffect* bonus : *onHit)
        if (bonus) TempStats::AddStat(bonus->Key, bonus->value);
    // The regeneration loop ends at full health, so a hit has to start it again.
    CheckHpRegen();
  }
  // Applies even when the result is 0, in which case the window has its shortest length. Damage
  // that cannot be dodged, such as the health loss per second, opens no window and leaves a
  // running one alone.
  if (dodgeable) {
    if (HurtBox* hurtBox = m_HurtBox.get()) hurtBox->DisableCollider();
    m_InvincibilityWait = GetIframes(r);
    // One window at a time: an earlier one ending would cut this one short.
    StopCoroutine("OnInvincibilityTimerTimeout");
    StartCoroutine("OnInvincibilityTimerTimeout");
  }
  return r;
}

void FirstPlayerController::OnHealingEffect(int value, bool from_torture) {
  // Limits the heal to the missing health: 5 points at 18 of 20 become 2, and the tip shows 2 as
  // well.
  const int v = std::min(value, MaxStats.health - CurrentStats.health);
  if (Heal(v, from_torture) <= 0) return;
  PlayRandom(HpRegenSounds, GetHealDB(), 0.1f);
  UpdateHealthUI(static_cast<float>(CurrentStats.health), static_cast<float>(MaxStats.health));
  if (v != 0)
    if (TipManager* tips = TipManager::Instance()) tips->ShowTip(TipType::Health, v, transform()->position());
}

// Adds the value as it is, so the caller must have limited it to the missing health. While torture
// is active, healing from other sources is refused, and a dead player is not healed at all.
int FirstPlayerController::Heal(int value, bool is_from_torture) {
  if (IsDead) return 0;
  if (IntEffect("torture") > 0 && !is_from_torture) return 0;
  CurrentStats.health += value;
  return value;
}

// The shorter the regeneration interval, the quieter the heal sound, since it is heard more often:
// -0.2 below 1 second, -0.1 below 2.5, and no change from there on.
float FirstPlayerController::GetHealDB() const {
  if (m_HealthRegenTime < 1.0f) return -0.2f;
  if (m_HealthRegenTime < 2.5f) return -0.1f;
  return 0.0f;
}

void FirstPlayerController::CheckHpRegen() {
  const bool regenerates = IntEffect("torture") > 0 || ExtensionsStatic::GetStat("stat_hp_regeneration") > 0.0f;
  // m_HealthIsRegening keeps a second loop from starting beside the first, which would double the
  // healing rate.
  if (regenerates && !m_HealthIsRegening && CurrentStats.health < MaxStats.health && !m_CleaningUp)
    StartCoroutine("OnHealthRegenTimerTimeout");
}

void FirstPlayerController::OnLifeStealEffect(int value) {
  // Life steal that arrives while the timer runs is dropped, not saved up, so at most one heal
  // gets through per m_LifeStealWait.
  if (!m_LifeStealTimerIsStop) return;
  StartCoroutine("LifeStealTimer");
  OnHealingEffect(value, false);
}

engine::Task FirstPlayerController::OnHealthRegenTimerTimeout() {
  m_HealthIsRegening = true;
  while (!m_CleaningUp) {
    // The interval is read anew on each pass, so a changed m_HealthRegenTime counts from the next
    // wait.
    co_await engine::WaitForSeconds(m_HealthRegenTime);
    if (m_CleaningUp) break;
    const int t = IntEffect("torture");
    // Torture replaces the normal amount instead of adding to it, and the flag passed below tells
    // Heal to let this healing through.
    const int amount = t > 0 ? t : m_HpRegenVal;
    OnHealingEffect(std::max(0, std::min(amount, MaxStats.health - CurrentStats.health)), t > 0);
    if (CurrentStats.health >= MaxStats.health) {
      // Lowered before the loop ends, otherwise CheckHpRegen would take it for still running and
      // never start another.
      m_HealthIsRegening = false;
      co_return;
    }
  }
}

engine::Task FirstPlayerController::OnLoseHealthTimerTimeout() {
  while (!m_CleaningUp) {
    co_await engine::WaitForSeconds(m_LoseHealthWait);
    if (m_CleaningUp) break;
    // Passes as undodgeable, ignores armor and bypasses invincibility, so the loss keeps its pace
    // during the window after a hit.
    TakeDamage(IntEffect("lose_hp_per_second"), nullptr, false, false, nullptr, 1.0f, true);
  }
}

engine::Task FirstPlayerController::OnAlienEyesTimeout() {
  while (!m_CleaningUp) {
    co_await engine::WaitForSeconds(m_AlienEyesWait);
    if (m_CleaningUp) break;
    auto* entries = ListEffect<ProjectileEffect>("alien_eyes");
    // An empty list skips this volley but not the sequence, which waits and looks again.
    if (!entries || entries->empty() || !entries->front()) continue;
    // Every projectile flies with the first entry's stats.
    m_AlienEyesStats = WeaponService::InitRangedStats(entries->front()->WeaponStats, 0, nullptr, nullptr, false);
    PlayRandom(AlienSounds, 0.0f, 0.1f);
    std::vector<ProjectileEffect*> volley;
    for (ProjectileEffect* entry : *entries)
      if (entry)
        for (int k = 0; k < entry->value; ++k) volley.push_back(entry);
    const int n = static_cast<int>(volley.size());
    for (int i = 0; i < n; ++i) {
      // Direction 0 lets the delivery pick a random one.
      const float direction = 2.0f * std::numbers::pi_v<float> / static_cast<float>(n) * static_cast<float>(i);
      WeaponService::ManageSpecialSpawnProjectile(this, m_AlienEyesStats.get(),
                                                  volley[static_cast<std::size_t>(i)]->AutoTargetEnemy,
                                                  EntitySpawnerRef, direction);
    }
  }
}

// Uses the m_InvincibilityWait that its caller set just before starting it. During cleanup it does
// not wait and does not turn the hurt box on; the next Init does that.
engine::Task FirstPlayerController::OnInvincibilityTimerTimeout() {
  m_IsInvincible = true;
  if (m_CleaningUp) {
    m_IsInvincible = false;
    co_return;
  }
  co_await engine::WaitForSeconds(m_InvincibilityWait);
  EnableHurtBox();
  m_IsInvincible = false;
}

engine::Task FirstPlayerController::LifeStealTimer() {
  m_LifeStealTimerIsStop = false;
  co_await engine::WaitForSeconds(m_LifeStealWait);
  m_LifeStealTimerIsStop = true;
}

void FirstPlayerController::OnItemAttractAreaEntered(engine::Collider2D& other) {
  PickupView* pickup = PickupOn(other);
  if (!pickup) return;
  // Gold is pulled in at once; other pickups are too, as long as health is below the maximum.
  if (pickup->Kind() != PickupType::Gold && CurrentStats.health >= MaxStats.health) {
    // Held back until a hit makes room for it.
    m_ConsumablesInRange.emplace_back(pickup);
  } else {
    pickup->AttractTo(transform());
  }
}

void FirstPlayerController::OnItemAttractAreaExited(engine::Collider2D& other) {
  PickupView* pickup = PickupOn(other);
  if (!pickup || pickup->Kind() == PickupType::Gold) return;
  auto found = std::find_if(m_ConsumablesInRange.begin(), m_ConsumablesInRange.end(),
                            [pickup](const engine::Ref<PickupView>& held) { return held.get() == pickup; });
  if (found != m_ConsumablesInRange.end()) m_ConsumablesInRange.erase(found);
}

void FirstPlayerController::OnItemPickupAreaEntered(engine::Collider2D& other) {
  PickupView* pickup = PickupOn(other);
  if (!pickup) return;
  // Taken before Pickup, so that the search afterwards compares references and does not depend on
  // the plain pointer.
  engine::Ref<PickupView> keep(pickup);
  pickup->Pickup();
  auto found = std::find_if(m_ConsumablesInRange.begin(), m_ConsumablesInRange.end(),
                            [&keep](const engine::Ref<PickupView>& held) { return held == keep; });
  if (found != m_ConsumablesInRange.end()) m_ConsumablesInRange.erase(found);
}

void FirstPlayerController::Die(engine::Vector2 knockback_vector, bool isClearUp) {
  Unit::Die(knockback_vector, isClearUp);
  // The hub raises only with subscribers: with nobody to offer the rebirth
  // the death completes now rather than never.
  if (RunData::RebirthNumber > 0 && EventHelper::onPlayerWillDie.HasSubscriptions()) {
    // The callback may run much later, when a rebirth has been declined, so it checks that the
    // player still exists before completing the death.
    engine::Ref<FirstPlayerController> self(this);
    EventHelper::DispatchPlayerWillDie([self] {
      if (self) self->CompleteDeath();
    });
    return;
  }
  CompleteDeath();
}

// The part of dying that a rebirth can avoid: the animation and the dead-unit listeners. Die
// reaches it directly or through the callback it hands out.
void FirstPlayerController::CompleteDeath() {
  if (engine::Animator* animator = m_Animator.get()) {
    // Playback speed is put back to normal first, so the death animation does not run at a speed
    // set earlier.
    animator->SetSpeed(1.0f);
    animator->Play("Death");
  }
  m_UnitDeadList.InvokeFromLast(this);
}

// Undoes the death without a new wave start: weapons, skin and timed sequences are left as they
// are, while health, position, movement and the body collider are restored.
void FirstPlayerController::Rebirth() {
  IsDead = false;
  if (engine::Collider2D* body = m_BodyCollider.get()) body->SetEnabled(true);
  m_HealthIsRegening = false;
  m_LifeStealTimerIsStop = true;
  CanMove = true;
  CurrentStats.Copy(MaxStats, false);
  CurrentMovement = engine::Vector2::zero();
  if (engine::Rigidbody2D* body = m_Rigidbody.get()) body->SetVelocity(engine::Vector2::zero());
  transform()->SetPosition({0.0f, 0.0f, 0.0f});
  if (engine::Animator* animator = m_Animator.get()) animator->Play("idle");
  SetHintRange(0.0f);
  m_KnockbackVector = engine::Vector2::zero();
  UpdateHealthUI(static_cast<float>(CurrentStats.health), static_cast<float>(MaxStats.health));
  // A window left from the fatal hit would end the new one early, so it is stopped first. The new
  // one lasts 2 seconds, whatever the limits in GetIframes, and its end also turns the hurt box
  // back on.
  StopCoroutine("OnInvincibilityTimerTimeout");
  m_InvincibilityWait = 2.0f;
  StartCoroutine("OnInvincibilityTimerTimeout");
}

void FirstPlayerController::CleanUp() {
  // Raised first, so a sequence that still gets to run sees it and ends, and CheckHpRegen starts
  // no new one.
  m_CleaningUp = true;
  if (RunSmoke) RunSmoke->Stop();
  if (m_Animator) m_Animator->SetBool("Walk", false);
  CanMove = false;
  CurrentMovement = engine::Vector2::zero();
  // After the last wave nothing steps the player again: it must not drift.
  if (engine::Rigidbody2D* body = m_Rigidbody.get()) body->SetVelocity(engine::Vector2::zero());
  m_ConsumablesInRange.clear();
  StopAllCoroutines();
  // Needed because a flash in progress may not get the further steps that would turn it off.
  SetHintRange(0.0f);
}

void FirstPlayerController::UpdateHealthUI(float currentValue, float maxValue) {
  // The HUD panel holds the bar, the text and the vignette and writes them.
  PageHooks::ShowHealth(currentValue, maxValue);
}

void FirstPlayerController::PlayStepSound() { PlayRandom(StepSounds, -0.6f, 0.1f); }

void FirstPlayerController::PlayRandom(const std::vector<Clip>& clips, float volume_mod, float pitch_rand) {
  // A missing clip list or audio manager means silence, never a failed call, so callers need not
  // check either.
  if (clips.empty()) return;
  AudioManager* audio = AudioManager::Instance();
  if (!audio) return;
  audio->Play2D(ExtensionsStatic::GetRandomElementList(clips), volume_mod, pitch_rand, false);
}

void RegisterFirstPlayerControllerTypes() {
  // Sequences are started and stopped by name, so a renamed method needs the same change here and
  // in its StartCoroutine and StopCoroutine calls.
  ARENA_REGISTER_TYPE(FirstPlayerController, Unit::DescribeUnit(b), ARENA_FIELD(MeleeWeapon), ARENA_FIELD(RangedWeapon),
                      ARENA_FIELD(ItemAttractArea), ARENA_FIELD(ItemPickupArea), ARENA_FIELD(PlayerReferences),
                      ARENA_FIELD(RunSmoke), ARENA_FIELD(HpRegenSounds), ARENA_FIELD(StepSounds),
                      ARENA_FIELD(AlienSounds), ARENA_FIELD(AppeareanceTemplate), ARENA_METHOD(PlayStepSound),
                      ARENA_METHOD(EnableHurtBox), ARENA_METHOD(OnHealthRegenTimerTimeout),
                      ARENA_METHOD(OnLoseHealthTimerTimeout), ARENA_METHOD(OnAlienEyesTimeout),
                      ARENA_METHOD(OnInvincibilityTimerTimeout), ARENA_METHOD(LifeStealTimer));
  engine::RegisterReset([] { FirstPlayerController::FaceRight = true; });
}
