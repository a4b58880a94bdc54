/*
 * Checks how a held weapon finds targets, decides to attack, moves, hits and takes its looks and
 * stats from its card. The fixture puts a holder into the world and builds weapons under it from
 * two cards; enemies enter the range trigger through real physics steps or by direct calls where
 * their order matters. Most tests then run a single attack decision with the cooldown cleared and
 * follow the motion frame by frame. A recorder keeps the shots and explosions that come out, so
 * they can be compared one by one. A weapon takes up its card when it is enabled, so cards and
 * stats are changed before it is built or followed by a reload.
 */
#include <gtest/gtest.h>

#include <optional>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "CombatTestSupport.h"
#include "combat/projectiles/Projectile.h"
#include "tests/combat/DeliveryRecorder.h"
#include "combat/units/HitBox.h"
#include "combat/units/HurtBox.h"
#include "combat/units/OnTriggerEvent.h"
#include "combat/units/ProjectilesOnHit.h"
#include "combat/weapons/MeleeWeapon.h"
#include "combat/weapons/MeleeWeaponShootingBehavior.h"
#include "combat/weapons/RangeWeapon.h"
#include "combat/weapons/RangedWeaponShootingBehavior.h"
#include "combat/weapons/WeaponHolder.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/core/World.h"
#include "engine/io/Log.h"
#include "engine/io/Random.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Material.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/time/Engine.h"
#include "run_model/cards/WeaponCard.h"
#include "run_model/combat_effects/ProjectilesOnHitEffect.h"
#include "run_model/content/GameData.h"
#include "run_model/effects/GainStatEveryKilledEnemiesEffect.h"
#include "run_model/events/EventHelper.h"
#include "run_model/run/RunData.h"
#include "run_model/stats/ExtensionsStatic.h"
#include "run_model/weapons/ExplodingEffect.h"
#include "run_model/weapons/MeleeWeaponStats.h"
#include "run_model/weapons/RangedWeaponStats.h"

namespace combat_test {

// Carries weapons as the player does: steps them each frame and physics step.
class TestHolder : public Unit, public WeaponHolder {
 public:
  // Tests set these directly to decide what the holder reports to its weapons.
  bool idle = true;
  bool right = true;
  int count = 1;
  // Tests destroy weapons without taking them off this list, so both loops below check a reference
  // before using it.
  std::vector<engine::Ref<WeaponBase>> weapons;
  bool HolderIsIdle() const override { return idle; }
  bool HolderFacesRight() const override { return right; }
  int HolderWeaponCount() const override { return count; }
  void Update() override {
    for (auto& w : weapons)
      if (w) w->OnUpdate();
  }
  void FixedUpdate() override {
    for (auto& w : weapons)
      if (w) w->OnFixedUpdate();
  }
};
ARENA_REGISTER_TYPE(TestHolder);

namespace {

using engine::GameObject;
using engine::Vector2;
using engine::Vector3;

// The range trigger's layer: it meets bodies (layer 8 in the enemy template)
// and not the hurt boxes (layer 0), as the game's layer table has it.
constexpr int kRangeLayer = 15;

class WeaponTest : public CombatTest {
 protected:
  // Optional so that it can be created in SetUp, after the base fixture is ready, and not together
  // with the test object.
  std::optional<DeliveryRecorder> recorder;
  void SetUp() override {
    CombatTest::SetUp();
    recorder.emplace();
    engine::Physics2D::IgnoreLayerCollision(kRangeLayer, 0);
    GameObject* go = GameObject::Create("Holder");
    go->AddComponent<engine::Rigidbody2D>();
    holderBody = go->AddComponent<engine::CircleCollider2D>();
    holderBody->SetRadius(1);
    go->SetLayer(8);  // a body the range trigger would meet, were it not its own
    holder = go->AddComponent<TestHolder>();
    // Cooldowns are counted in ticks of 1/60 second, so 30 is half a second.
    gunStats.coolDown = 30;
    gunStats.maxRange = 400;
    gunStats.Recoil = 10;
    gunStats.RecoilDuration = 0.1f;
    // A name of its own, so that behaviour tied to particular card names stays out of the other
    // tests.
    gun.ItemName = "Txt_Weapon_Test_Gun";
    gun.AttackType = AttackType::SHOOT;
    gun.WeaponLevel = 1;
    // The cards point at the fixture's stats and do not own them. A test that changes gunStats
    // before calling Gun() therefore changes the weapon it gets.
    gun.Stats = &gunStats;
    gun.InGameSprite = engine::Sprite::Create("gun", nullptr, {0, 0, 80, 40}, {20, 10});
    bladeStats.coolDown = 20;
    bladeStats.maxRange = 150;
    blade.ItemName = "Txt_Weapon_Test_Blade";
    blade.AttackType = AttackType::THRUST;
    blade.WeaponLevel = 1;
    blade.Stats = &bladeStats;
    blade.InGameSprite = engine::Sprite::Create("blade", nullptr, {0, 0, 120, 40}, {10, 20});
  }

  // A weapon object as the templates build one, under the holder, enabled for `card`.
  template <class W, class B>
  W* Make(WeaponCard* card, int particles = 2) {
    GameObject* go = GameObject::Create("Weapon", holder->transform());
    // The object stays inactive while it is put together, so that nothing on it starts before its
    // references are set.
    go->SetActive(false);
    GameObject* sprite = GameObject::Create("Sprite", go->transform());
    auto* renderer = sprite->AddComponent<engine::SpriteRenderer>();
    auto* box = sprite->AddComponent<engine::BoxCollider2D>();
    box->SetIsTrigger(true);
    auto* hitbox = sprite->AddComponent<HitBox>();
    GameObject* muzzle = GameObject::Create("Muzzle", sprite->transform());
    // An easily recognised place: a muzzle still at (7, 7) later on was not moved by the card's
    // picture.
    muzzle->transform()->SetLocalPosition({7, 7, 0});
    for (int i = 0; i < particles; ++i)
      GameObject::Create("Particle", muzzle->transform())->AddComponent<engine::ParticleSystem>()->main().playOnAwake =
          false;
    GameObject* range = GameObject::Create("Range", go->transform());
    // The layer goes on the trigger's own object; the hit box on the sprite keeps its default
    // layer.
    range->SetLayer(kRangeLayer);
    auto* circle = range->AddComponent<engine::CircleCollider2D>();
    circle->SetIsTrigger(true);
    auto* relay = range->AddComponent<OnTriggerEvent>();
    GameObject::Create("Attach", go->transform())->transform()->SetLocalPosition({4, 2, 0});
    auto* behaviour = go->AddComponent<B>();
    W* weapon = go->AddComponent<W>();
    weapon->weaponSprite = renderer;
    weapon->RangeCollider = circle;
    weapon->OnRangeTrigger = relay;
    weapon->Hitbox = hitbox;
    weapon->ShootingBehavior = behaviour;
    weapon->BoxCollider = box;
    // Comes after all the references above, since enabling reads the card into them. No other line
    // here switches the object on.
    weapon->WeaponEnable(card);
    holder->weapons.emplace_back(weapon);
    return weapon;
  }
  // Every call builds another weapon from the same card, so tests can change the card between
  // calls.
  RangeWeapon* Gun() { return Make<RangeWeapon, RangedWeaponShootingBehavior>(&gun); }
  MeleeWeapon* Blade() { return Make<MeleeWeapon, MeleeWeaponShootingBehavior>(&blade); }

  // An enemy at `distance` along +x from `weapon`, seen by its range trigger.
  TestEnemy* EnemyAt(WeaponBase& weapon, float distance) {
    // The distance is measured from the weapon and not from the holder, so range limits can be
    // tested to the pixel.
    const Vector3 p = weapon.transform()->position();
    TestEnemy* enemy = SpawnEnemy({p.x + distance, p.y, 0});
    // Without this step the trigger would not have reported the enemy yet and the weapon would
    // have no target.
    StepPhysics();
    return enemy;
  }
  // One frame long enough for at least one physics step.
  static void StepPhysics() { engine::Engine::Step(kFrame * 2); }
  // Whether one physics step of the weapon decides to attack, cooldown run out.
  static bool Attacks(WeaponBase& weapon) {
    // Clears the cooldown and makes one decision directly, without running a frame. A weapon still
    // busy with its last attack also counts as shooting, so this says something new only for one
    // at rest.
    weapon.CurrentCooldown = 0.0f;
    weapon.OnFixedUpdate();
    return weapon.IsShooting();
  }
  // The local x runs along the weapon, so a thrust or a kick can be read from it whichever way the
  // weapon is turned.
  static float SpriteX(WeaponBase& weapon) { return weapon.weaponSprite->transform()->localPosition().x; }

  engine::CircleCollider2D* holderBody = nullptr;
  TestHolder* holder = nullptr;
  RangedWeaponStats gunStats;
  MeleeWeaponStats bladeStats;
  WeaponCard gun, blade;
};

TEST_F(WeaponTest, TheRangeTriggerSeesUnitBodiesOnlyAndNeverTheHolder) {
  RangeWeapon* w = Gun();
  EXPECT_FLOAT_EQ(w->RangeCollider->radius(), 600.0f);  // maxRange 400 + 200
  // The trigger reaches 600: 300 is well inside and 900 is outside.
  TestEnemy* near = SpawnEnemy({300, 0, 0});
  // The rock shares the layer of the bodies, so it is not the layer that keeps it off the list.
  GameObject* rock = GameObject::Create("Rock");
  rock->AddComponent<engine::CircleCollider2D>()->SetRadius(10);
  rock->transform()->SetPosition({0, 300, 0});
  rock->SetLayer(8);
  TestEnemy* far = SpawnEnemy({900, 0, 0});
  Run(0.05f);
  // One entry each: the hurt boxes are not seen, the bodiless rock and the
  // holder's own body are left out.
  EXPECT_EQ(w->TargetsInRange(), (std::vector<Unit*>{near}));
  // Reports the holder's body and the rock by hand, to show that the weapon itself turns them away
  // even if the trigger does name them.
  w->OnRangeBodyEntered(*holderBody);
  w->OnRangeBodyEntered(*rock->GetComponent<engine::CircleCollider2D>());
  EXPECT_EQ(w->TargetsInRange(), (std::vector<Unit*>{near}));
  EXPECT_EQ(w->CurrentTarget(), near);

  // The two change places, so one must leave the list and the other join it, and the target has to
  // follow.
  far->transform()->SetPosition({250, 0, 0});
  near->transform()->SetPosition({1200, 0, 0});
  Run(0.05f);
  EXPECT_EQ(w->TargetsInRange(), (std::vector<Unit*>{far}));
  EXPECT_EQ(w->CurrentTarget(), far);
}

TEST_F(WeaponTest, ADeadTargetLeavesTheListAndTheWeaponRestsAtItsIdleAngle) {
  RangeWeapon* w = Gun();
  TestEnemy* enemy = EnemyAt(*w, 100);
  // A running cooldown lets the weapon choose and face a target without attacking.
  w->CurrentCooldown = 50;
  w->OnFixedUpdate();
  EXPECT_EQ(w->CurrentTarget(), enemy);
  // Enough damage to kill. The target has to leave the list with the death itself, before any
  // further step.
  enemy->TakeDamage(100, nullptr, false, false, nullptr, 1, false);
  EXPECT_TRUE(w->TargetsInRange().empty());
  EXPECT_EQ(w->CurrentTarget(), nullptr);
  holder->right = false;
  w->OnUpdate();
  w->OnFixedUpdate();
  EXPECT_FLOAT_EQ(w->LocalAngle(), 180.0f);  // 180 - idle angle 0 when facing left
}

TEST_F(WeaponTest, TargetsAndWeaponsReferToEachOtherWeakly) {
  RangeWeapon* w = Gun();
  TestEnemy* kept = EnemyAt(*w, 100);
  TestEnemy* gone = EnemyAt(*w, 50);
  // A unit that goes with its cache scene is never read again.
  engine::Destroy(gone->gameObject());
  Run(kFrame);
  w->CurrentCooldown = 50;
  w->OnFixedUpdate();
  EXPECT_EQ(w->TargetsInRange(), (std::vector<Unit*>{kept}));
  EXPECT_EQ(w->CurrentTarget(), kept);

  // A weapon destroyed while the unit lives leaves its death list: the death
  // calls nothing of it.
  auto* listener = GameObject::Create("Listener")->AddComponent<Listener>();
  // A second listener on the same unit shows that the death is still announced properly after the
  // weapon's own entry is gone.
  kept->AddUnitDead(listener, &Listener::OnUnitDead);
  engine::Destroy(w->gameObject());
  Run(kFrame);
  kept->TakeDamage(100, nullptr, false, false, nullptr, 1, false);
  EXPECT_EQ(listener->heard, (std::vector<std::string>{"unitdead:" + kept->name()}));
}

TEST_F(WeaponTest, TheNearestUnitIsAimedAtAndOfTwoEqualTheLaterEntered) {
  RangeWeapon* w = Gun();
  const Vector3 at = w->transform()->position();
  TestEnemy* first = SpawnEnemy({at.x, at.y + 200, 0});
  TestEnemy* second = SpawnEnemy({at.x - 200, at.y, 0});
  TestEnemy* farther = SpawnEnemy({at.x + 300, at.y, 0});
  // Entered by hand to fix the order, which decides between the two at an equal distance of 200.
  for (TestEnemy* e : {first, second, farther}) w->OnRangeBodyEntered(*e->BodyCollider());
  w->CurrentCooldown = 50;
  w->OnFixedUpdate();
  EXPECT_EQ(w->CurrentTarget(), second);
  EXPECT_NEAR(w->DistanceCache(), 200.0f, 1e-3f);
  // The second enemy stands along -x, hence 180 degrees.
  EXPECT_NEAR(w->LocalAngle(), 180.0f, 1e-3f);  // turned toward it at once
}

TEST_F(WeaponTest, AWeaponAttacksOnlyWithinItsRangeWindow) {
  gunStats.minRange = 40;
  // Without alternation the kind of attack comes from the card, which each case sets.
  bladeStats.AlternateAttackType = false;
  struct Case {
    const char* what;
    bool melee;
    AttackType kind;
    float distance;
    bool attacks;
  };
  // Ranged maxRange 400, melee 150 (no range stat).
  const Case cases[] = {
      {"ranged at maxRange + 50", false, AttackType::SHOOT, 450, true},
      {"ranged beyond maxRange + 50", false, AttackType::SHOOT, 451, false},
      {"ranged at minRange", false, AttackType::SHOOT, 40, true},
      {"ranged inside minRange", false, AttackType::SHOOT, 39, false},
      {"thrust at maxRange + 50", true, AttackType::THRUST, 200, true},
      {"sweep at maxRange", true, AttackType::SWEEP, 150, true},
      {"sweep beyond maxRange", true, AttackType::SWEEP, 151, false},
  };
  for (const Case& c : cases) {
    blade.AttackType = c.kind;
    // The cast gives both branches a common type; the two weapon classes would not convert to each
    // other.
    WeaponBase* w = c.melee ? static_cast<WeaponBase*>(Blade()) : Gun();
    TestEnemy* enemy = EnemyAt(*w, c.distance);
    EXPECT_EQ(Attacks(*w), c.attacks) << c.what;
    // Both are removed and a frame is run, so that the next case starts with one weapon and one
    // enemy.
    engine::Destroy(enemy->gameObject());
    engine::Destroy(w->gameObject());
    Run(kFrame);
  }
}

TEST_F(WeaponTest, WhileMovingWithoutCanAttackWhileMovingNoWeaponFiresButCooldownsRun) {
  RangeWeapon* w = Gun();
  EnemyAt(*w, 100);
  holder->idle = false;
  RunData::Effects.SetInt("can_attack_while_moving", 0);
  EXPECT_FALSE(Attacks(*w));
  // Moving holds back the attack but not the cooldown: one physics step takes 0.02 * 60 = 1.2
  // ticks off 3.
  w->CurrentCooldown = 3.0f;
  w->OnFixedUpdate();
  EXPECT_FLOAT_EQ(w->CurrentCooldown, 1.8f);  // 0.02 s of ticks of 1/60 s
  holder->idle = true;
  EXPECT_TRUE(Attacks(*w));

  // A fresh weapon, because the first is still busy with its attack and would report shooting
  // whatever the setting.
  RangeWeapon* other = Gun();
  EnemyAt(*other, 100);
  holder->idle = false;
  RunData::Effects.SetInt("can_attack_while_moving", 1);
  EXPECT_TRUE(Attacks(*other));
}

TEST_F(WeaponTest, TheNextCooldownIsJitteredByTheNumberOfWeapons) {
  struct Case {
    int cd, weapons;
    float low, high;
  };
  // With six weapons the cooldown varies by half, 60 - 30 to 60 + 30; with two by 40 %, 10 - 4 to
  // 10 + 4. A cooldown of 1 could fall to 0.6 but is held at 1.
  const Case cases[] = {{60, 6, 30, 90}, {10, 2, 6, 14}, {1, 2, 1, 1.4f}};
  for (const Case& c : cases) {
    holder->count = c.weapons;
    // Draws far outside the range are held at its ends, which gives the exact lowest and highest
    // cooldown.
    for (double draw : {-1e9, 1e9}) {
      RangeWeapon* w = Gun();
      // Changes this weapon's current stats, so the card's own cooldown does not have to be
      // touched.
      w->CurrentStats->coolDown = c.cd;
      TestEnemy* enemy = EnemyAt(*w, 100);
      // The spread, the one projectile's angle, then the cooldown.
      engine::Random::Script({0.0, 0.0, draw});
      ASSERT_TRUE(Attacks(*w));
      EXPECT_FLOAT_EQ(w->CurrentCooldown, draw < 0 ? c.low : c.high) << c.cd << " with " << c.weapons;
      engine::Destroy(enemy->gameObject());
      engine::Destroy(w->gameObject());
      Run(kFrame);
    }
  }
}

TEST_F(WeaponTest, AShotIsSpreadByItsAccuracyAndKnocksAwayFromThePlayer) {
  // The largest spread is what accuracy leaves over: 1 - 0.9 = 0.1 rad, about 5.73 degrees.
  gunStats.accuracy = 0.9f;
  gunStats.knockback = 7;
  RangeWeapon* w = Gun();
  EnemyAt(*w, 100);               // straight along +x
  engine::Random::Script({1.0});  // clamped to the largest spread, 0.1 rad
  ASSERT_TRUE(Attacks(*w));
  EXPECT_NEAR(w->CurrentShootSpread(), 0.1f, 1e-6f);
  EXPECT_NEAR(w->LocalAngle(), 5.729578f, 1e-3f);
  const float a = 0.1f;
  // The direction stored is the aim reversed, spread included: minus the cosine and minus the sine
  // of 0.1 rad.
  EXPECT_NEAR(w->Hitbox->Knockback_direction.x, -std::cos(a), 1e-4f);
  EXPECT_NEAR(w->Hitbox->Knockback_direction.y, -std::sin(a), 1e-4f);
  EXPECT_FLOAT_EQ(w->Hitbox->Knockback_amount, 7.0f);
}

TEST_F(WeaponTest, AVolleyFiresEachProjectileWithinTheSpreadThenKicksBack) {
  // With no spread set, all three projectiles leave at the same angle and from the muzzle.
  gunStats.NbProjectiles = 3;
  RangeWeapon* w = Gun();
  const Vector3 at = w->transform()->position();
  TestEnemy* e = SpawnEnemy({at.x, at.y + 100, 0});  // straight up: 90 degrees
  w->OnRangeBodyEntered(*e->BodyCollider());
  const float start = SpriteX(*w);
  ASSERT_TRUE(Attacks(*w));
  ASSERT_EQ(recorder->Shots.size(), 3u);
  for (const auto& shot : recorder->Shots) {
    EXPECT_NEAR(shot.rotation, 90.0f, 1e-3f);
    EXPECT_NEAR(shot.knock_direction.y, -1.0f, 1e-4f);
    EXPECT_FALSE(shot.deferred);
    EXPECT_FALSE(static_cast<bool>(shot.from));
    const Vector3 muzzle = w->Muzzle->position();
    EXPECT_EQ(shot.pos, (Vector2{muzzle.x, muzzle.y}));
  }
  EXPECT_EQ(w->ProjectilesShotThisWave, 3);
  // The kick moves the sprite 10 back within 0.1 seconds and the way home takes as long again. The
  // weapon counts as shooting until it is back.
  Run(0.1f);
  EXPECT_NEAR(SpriteX(*w), start - 10.0f, 0.05f);
  EXPECT_TRUE(w->IsShooting());
  Run(0.12f);
  EXPECT_NEAR(SpriteX(*w), start, 1e-3f);
  EXPECT_FALSE(w->IsShooting());

  // With a spread each projectile draws its own angle within it.
  recorder->Shots.clear();
  w->RangedStats->ProjectileSpread = 0.2f;
  // The first draw is the aim, then comes one for each projectile, in degrees. 0.2 rad is 11.459
  // degrees, so the range is 78.54 to 101.46: the two huge draws end at its edges and 90 is taken
  // as it is.
  engine::Random::Script({0.0, -1e9, 1e9, 90.0});
  ASSERT_TRUE(Attacks(*w));
  ASSERT_EQ(recorder->Shots.size(), 3u);
  EXPECT_NEAR(recorder->Shots[0].rotation, 90.0f - 11.459156f, 1e-3f);
  EXPECT_NEAR(recorder->Shots[1].rotation, 90.0f + 11.459156f, 1e-3f);
  EXPECT_NEAR(recorder->Shots[2].rotation, 90.0f, 1e-3f);
}

TEST_F(WeaponTest, AProjectilesKillsCountForItsWeaponOnlyWhenTheCardHasEffects) {
  ExplodingEffect effect;
  // A chance of 0 keeps the effect from exploding; what matters here is that the card has one.
  effect.Chance = 0.0f;
  for (bool withEffects : {false, true}) {
    gun.Effects.clear();
    if (withEffects) gun.Effects.push_back(&effect);
    RangeWeapon* w = Gun();
    EnemyAt(*w, 100);
    // EnemyAt runs the engine, which steps every weapon held, so the record is cleared just before
    // the shot under test.
    recorder->Shots.clear();
    ASSERT_TRUE(Attacks(*w));
    ASSERT_EQ(recorder->Shots.size(), 1u);
    Projectile* projectile = recorder->Shots[0].projectile.get();
    ASSERT_NE(projectile, nullptr);
    ASSERT_NE(projectile->HitBox(), nullptr);
    // Reports a kill on the projectile's hit box. It reaches the weapon's count only when the card
    // carries effects.
    projectile->HitBox()->KilledSomething(nullptr);
    EXPECT_EQ(w->NumberEnmiesKilledThisWave, withEffects ? 1 : 0);
    EXPECT_EQ(recorder->Shots[0].effectCount, withEffects ? 1u : 0u);
  }
  // The card belongs to the fixture but the effect is local, so the pointer is taken out again.
  gun.Effects.clear();
}

TEST_F(WeaponTest, KillGainsComeEveryValueKillsAndRestartEachWave) {
  GainStatEveryKilledEnemiesEffect gain;
  gain.Stat = "stat_armor";
  gain.StatNumber = 1;
  blade.Effects = {&gain};
  struct Case {
    int value;
    std::vector<int> armourAfterEachKill;
  };
  // A value of 3 gives armour on the third and sixth kill, -1 gives it on every kill, and 0 gives
  // nothing and must not be divided by.
  const Case cases[] = {{3, {0, 0, 1, 1, 1, 2}}, {-1, {1, 2, 3, 4, 5, 6}}, {0, {0, 0, 0, 0, 0, 0}}};
  for (const Case& c : cases) {
    gain.value = c.value;
    MeleeWeapon* w = Blade();
    // Armour won in earlier cases stays in the run, so each case measures from its own starting
    // point.
    const float base = RunData::GetStat("stat_armor");
    std::vector<int> seen;
    for (int k = 0; k < 6; ++k) {
      w->OnKilledSomething(nullptr);
      seen.push_back(static_cast<int>(RunData::GetStat("stat_armor") - base));
    }
    EXPECT_EQ(seen, c.armourAfterEachKill) << "value " << c.value;
    EXPECT_EQ(w->NumberEnmiesKilledThisWave, 6);
    // A new wave sets the count back to zero; otherwise the next gain would depend on kills from
    // the wave before.
    w->InitWeaponStats(true);
    EXPECT_EQ(w->NumberEnmiesKilledThisWave, 0);
  }
  blade.Effects.clear();
}

TEST_F(WeaponTest, AHitStealsLifeRollsTheCardsExplosionsAndIsNotRepeatedInOneStrike) {
  ExplodingEffect sure, never;
  sure.Chance = 1.0f;
  never.Chance = 0.0f;
  bladeStats.lifeSteal = 1.0f;
  blade.Effects = {&never, &sure};
  int stolen = 0;
  auto token = EventHelper::onLifeSteal.Add([&stolen](int) { ++stolen; });
  MeleeWeapon* w = Blade();
  // Far from the blade, so that the hit reported by hand is the only one.
  TestEnemy* enemy = SpawnEnemy({0, 500, 0});
  // 0.5 is within the life steal of 1, above the chance of `never` and within that of `sure`. One
  // steal and one explosion must come out.
  engine::Random::Script({0.5, 0.5, 0.5});  // life steal, then each explosion roll
  w->OnHitboxHitSomething(enemy);
  EXPECT_EQ(stolen, 1);
  ASSERT_EQ(recorder->Explosions.size(), 1u);
  EXPECT_EQ(recorder->Explosions[0].effect, &sure);
  EXPECT_EQ(recorder->Explosions[0].pos, (Vector2{0, 500}));
  // The explosion is handed a list of units to leave out.
  EXPECT_TRUE(recorder->Explosions[0].hasIgnoreList);
  // The unit is ignored until the strike ends.
  const int health = enemy->CurrentStats.health;
  // The same hit box touches the unit again within the strike. The health must not change until
  // switching the box off clears its list.
  enemy->OnHurtBoxAreaEntered(w->Hitbox.get());
  EXPECT_EQ(enemy->CurrentStats.health, health);
  w->DisableHitbox();
  EXPECT_TRUE(w->Hitbox->IgnoredObjects.empty());
  // The handler refers to a local counter and must not outlive the test.
  EventHelper::onLifeSteal.Remove(token);
  blade.Effects.clear();
}

TEST_F(WeaponTest, AThrustReachesMaxRangeWithItsHitBoxOnUntilTheReturn) {
  for (bool onReturn : {false, true}) {
    bladeStats.DealDmgOnReturen = onReturn;
    MeleeWeapon* w = Blade();
    EnemyAt(*w, 100);
    const float start = SpriteX(*w);
    ASSERT_TRUE(Attacks(*w));
    // The blade draws back first, and during that time it must not hurt anyone.
    EXPECT_TRUE(w->Hitbox->ColliderIsDisabled());  // wind-up
    float reach = start;
    bool onDuringReturn = false;
    // The frame limit only ends the test if the weapon should fail to come to rest.
    for (int frame = 0; frame < 120 && w->IsShooting(); ++frame) {
      engine::Engine::Step(kFrame);
      reach = std::max(reach, SpriteX(*w));
      // Heading back: past the strike's end and still further out than the start.
      if (reach >= start + 150.0f && SpriteX(*w) < reach && SpriteX(*w) > start + 1.0f)
        onDuringReturn = onDuringReturn || !w->Hitbox->ColliderIsDisabled();
    }
    // The enemy stands at 100, yet the blade goes the full 150: a thrust does not stop at its
    // target.
    EXPECT_NEAR(reach, start + 150.0f, 1e-3f);  // maxRange, whatever the distance
    EXPECT_EQ(onDuringReturn, onReturn);
    EXPECT_FALSE(w->IsShooting());
    EXPECT_TRUE(w->Hitbox->ColliderIsDisabled());
    // The next round needs a weapon built anew, since the setting for the way back is changed
    // before Blade() is called.
    engine::Destroy(w->gameObject());
    Run(kFrame);
  }
}

TEST_F(WeaponTest, EachStrikeHurtsAUnitItPassesOverOnce) {
  bladeStats.damage = 3;
  // No critical hits, so that the loss is exactly 3 for each strike.
  bladeStats.critChance = 0.0f;
  MeleeWeapon* w = Blade();
  // At 130 the enemy lies within the reach of 150, so the blade passes it on its way out.
  TestEnemy* enemy = EnemyAt(*w, 130);
  const int health = enemy->CurrentStats.health;
  for (int strike = 1; strike <= 2; ++strike) {
    ASSERT_TRUE(Attacks(*w));
    for (int frame = 0; frame < 120 && w->IsShooting(); ++frame) engine::Engine::Step(kFrame);
    // A second touch in the same strike would take 6 at once; 3 after the first and 6 after the
    // second show one hit each.
    EXPECT_EQ(enemy->CurrentStats.health, health - 3 * strike) << "strike " << strike;
  }
}

TEST_F(WeaponTest, ASweepSpansItsDistanceClampedAndStrikesThreeQuartersOfIt) {
  bladeStats.maxRange = 300;
  blade.AttackType = AttackType::SWEEP;
  struct Case {
    float distance, sweep, reach;
  };
  // The sweep is at least 250 long, so a target at 100 still gets 250, while 280 is used as it is.
  // The reach is three quarters of the distance cut to a whole number: 250.7 becomes 250 and gives
  // 187.5, not 188.025.
  const Case cases[] = {{100, 250, 187.5f}, {280, 280, 210}, {250.7f, 250.7f, 187.5f}};
  for (const Case& c : cases) {
    MeleeWeapon* w = Blade();
    TestEnemy* enemy = EnemyAt(*w, c.distance);
    const float start = SpriteX(*w);
    ASSERT_TRUE(Attacks(*w)) << c.distance;
    // Blade() builds its weapons with exactly this behaviour, so the cast needs no check.
    auto* behaviour = static_cast<MeleeWeaponShootingBehavior*>(w->ShootingBehavior.get());
    EXPECT_NEAR(behaviour->LastSweepDistance(), c.sweep, 1e-3f);
    float reach = start;
    for (int frame = 0; frame < 120 && w->IsShooting(); ++frame) {
      engine::Engine::Step(kFrame);
      reach = std::max(reach, SpriteX(*w));
    }
    EXPECT_NEAR(reach, start + c.reach, 1e-3f) << c.distance;
    EXPECT_FALSE(w->IsShooting());
    engine::Destroy(enemy->gameObject());
    engine::Destroy(w->gameObject());
    Run(kFrame);
  }
}

TEST_F(WeaponTest, AnAlternatingWeaponThrustsThenSweepsAndItsReachFollows) {
  bladeStats.AlternateAttackType = true;
  MeleeWeapon* w = Blade();
  EnemyAt(*w, 100);
  std::vector<AttackType> kinds;
  std::vector<int> reach;
  for (int i = 0; i < 3; ++i) {
    // Kind and reach are read before the attack, because attacking moves on to the next kind.
    kinds.push_back(w->NextAttackType);
    reach.push_back(w->GetMaxRange());
    ASSERT_TRUE(Attacks(*w));
    w->CurrentCooldown = 1e6f;  // no attack of its own while the motion plays out
    Run(1.0f);
  }
  EXPECT_EQ(kinds, (std::vector<AttackType>{AttackType::THRUST, AttackType::SWEEP, AttackType::THRUST}));
  // A thrust adds 50 to the range of 150 and a sweep adds nothing, so the reach changes along with
  // the kind.
  EXPECT_EQ(reach, (std::vector<int>{200, 150, 200}));
}

TEST_F(WeaponTest, AHitBoxSwitchedOffBeforeAnyPhysicsStepStillHurtsOnce) {
  MeleeWeapon* w = Blade();
  // Placed right on the blade, so the first physics step with the box on is bound to find it.
  TestEnemy* enemy = SpawnEnemy(w->weaponSprite->transform()->position());
  const int health = enemy->CurrentStats.health;
  w->EnableHitbox();
  w->DisableHitbox();  // a strike shorter than a physics step
  // Switching off is put off until physics has had a step to see the overlap; otherwise so short a
  // strike would hit nothing.
  EXPECT_FALSE(w->Hitbox->ColliderIsDisabled());
  StepPhysics();
  EXPECT_LT(enemy->CurrentStats.health, health);
  // By the second step the delayed switch-off has been carried out and the list of ignored units
  // is empty again.
  StepPhysics();
  EXPECT_TRUE(w->Hitbox->ColliderIsDisabled());
  EXPECT_TRUE(w->Hitbox->IgnoredObjects.empty());
  // Once a step has run, switching off is immediate.
  w->EnableHitbox();
  StepPhysics();
  w->DisableHitbox();
  EXPECT_TRUE(w->Hitbox->ColliderIsDisabled());
}

TEST_F(WeaponTest, EnablingDressesTheWeaponFromItsCardsPicture) {
  RangeWeapon* g = Gun();
  // 80 x 40 pixels, pivot (20, 10): e = (10, 5), p = (20, 10), q = (20, 10), v = (20, 10).
  EXPECT_EQ(g->weaponSprite->sprite(), gun.InGameSprite);
  EXPECT_EQ(g->weaponSprite->material().GetColor("_lineColor"), engine::Color::black());
  EXPECT_NEAR(g->Muzzle->localPosition().x, 10 + 5 - 2, 1e-4f);
  EXPECT_NEAR(g->Muzzle->localPosition().y, 5 - (2.5f - 2.5f), 1e-4f);
  EXPECT_EQ(g->BoxCollider->offset(), (Vector2{5, 0.25f * (10 + 10)}));
  EXPECT_EQ(g->BoxCollider->size(), (Vector2{16, 3}));
  EXPECT_TRUE(g->Hitbox->ColliderIsDisabled());
  // Attached by its attach point.
  g->AttachWeapon({0, -30, 0}, 0);
  // The weapon is shifted so that its attach point, at (4, 2), lands on the given place: 0 - 4 and
  // -30 - 2.
  EXPECT_EQ(g->transform()->localPosition(), (Vector3{-4, -32, 0}));

  MeleeWeapon* b = Blade();
  // 120 x 40, pivot (10, 20): v = (30, 10), q = (50, 0).
  EXPECT_EQ(b->BoxCollider->offset(), (Vector2{0.25f * (50 - 6), 0}));
  EXPECT_EQ(b->BoxCollider->size(), (Vector2{36, 10}));
  EXPECT_EQ(b->Muzzle->localPosition(), (Vector3{7, 7, 0}));  // no particles: the template's muzzle stays
}

TEST_F(WeaponTest, AMuzzleParticlePlaysByTheCardsNameAndABadIndexIsLogged) {
  // The particle is chosen by the card's name, so this card replaces the neutral test name.
  blade.ItemName = "Txt_Weapon_Name_Wand";  // particle 1
  MeleeWeapon* wand = Blade();
  ASSERT_EQ(wand->WeaponMuzzleParticles.size(), 2u);
  EXPECT_FALSE(wand->WeaponMuzzleParticles[0]->isPlaying());
  EXPECT_TRUE(wand->WeaponMuzzleParticles[1]->isPlaying());
  // e.x = 15 is below 50: the muzzle goes to the picture's origin.
  EXPECT_EQ(wand->Muzzle->localPosition(), (Vector3{0, 0, 0}));

  // The capture has to exist before the weapon does, since the warning is written while it is
  // being enabled.
  engine::LogCapture log;
  // With a single particle, index 1 lies past the end. Nothing is played, but the weapon itself
  // stays in use.
  auto* lone = Make<MeleeWeapon, MeleeWeaponShootingBehavior>(&blade, 1);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "Txt_Weapon_Name_Wand"));
  EXPECT_FALSE(lone->WeaponMuzzleParticles[0]->isPlaying());
  EXPECT_FALSE(lone->Disabled());
}

TEST_F(WeaponTest, ATurnedDownWeaponIsDrawnFlippedAndARangedMuzzleFollows) {
  RangeWeapon* w = Gun();
  const float y = w->Muzzle->localPosition().y;
  struct Case {
    float angle;
    bool flipped;
    float muzzleY;
  };
  // Two flipped angles follow each other and both give -y, so the muzzle is set from its side and
  // not negated on every update. The return to 0 shows that the flip is undone.
  const Case cases[] = {{45, false, y}, {90, true, -y}, {315, true, -y}, {0, false, y}};
  for (const Case& c : cases) {
    w->transform()->SetLocalEulerZ(c.angle);
    w->OnUpdate();
    EXPECT_EQ(w->weaponSprite->flipY(), c.flipped) << c.angle;
    EXPECT_FLOAT_EQ(w->Muzzle->localPosition().y, c.muzzleY) << c.angle;
  }
}

TEST_F(WeaponTest, BadCardDataDisablesOnlyThatWeaponWithALogLine) {
  // Missing stats and stats of the wrong kind are errors that switch the weapon off; a missing
  // picture is only a warning.
  WeaponCard bare, wrong, pictureless;
  bare.ItemName = "Txt_Weapon_Test_Bare";
  bare.AttackType = AttackType::SHOOT;
  wrong.ItemName = "Txt_Weapon_Test_Wrong";
  wrong.AttackType = AttackType::SHOOT;
  wrong.Stats = &bladeStats;  // melee stats on a ranged weapon
  pictureless.ItemName = "Txt_Weapon_Test_Pictureless";
  pictureless.AttackType = AttackType::SHOOT;
  pictureless.Stats = &gunStats;
  // Started before the weapons are built, because their messages come from enabling.
  engine::LogCapture log;
  RangeWeapon* a = Make<RangeWeapon, RangedWeaponShootingBehavior>(&bare);
  RangeWeapon* b = Make<RangeWeapon, RangedWeaponShootingBehavior>(&wrong);
  RangeWeapon* c = Make<RangeWeapon, RangedWeaponShootingBehavior>(&pictureless);
  RangeWeapon* fine = Gun();
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Txt_Weapon_Test_Bare"));
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Txt_Weapon_Test_Wrong"));
  EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "Txt_Weapon_Test_Pictureless"));
  for (RangeWeapon* off : {a, b}) {
    EXPECT_TRUE(off->Disabled());
    EXPECT_FALSE(off->gameObject()->activeSelf());
  }
  // No picture: the template's muzzle and collider stay.
  EXPECT_FALSE(c->Disabled());
  EXPECT_EQ(c->Muzzle->localPosition(), (Vector3{7, 7, 0}));
  EXPECT_EQ(c->BoxCollider->size(), (Vector2{1, 1}));
  // A sound weapon under the same holder must not be affected by its disabled neighbours.
  EnemyAt(*fine, 100);
  EXPECT_TRUE(Attacks(*fine));
  Run(0.5f);  // the disabled ones are stepped without harm
}

TEST_F(WeaponTest, StatsLoadTheHitBoxAndAReloadMidWaveKeepsKillsAndCooldown) {
  bladeStats.damage = 9;
  bladeStats.accuracy = 0.8f;
  bladeStats.critChance = 0.25f;
  bladeStats.critDamage = 2.0f;
  RangedWeaponStats onHitStats;
  onHitStats.damage = 3;
  ProjectilesOnHitEffect first, last;
  first.value = 2;
  last.value = 4;
  last.AutoTargetEnemy = true;
  last.weaponStats = &onHitStats;
  // Both effects ask for projectiles on a hit. They are not added together: the later one replaces
  // the earlier, so 4 is expected and not 2 or 6.
  blade.Effects = {&first, &last};
  MeleeWeapon* w = Blade();
  HitBox& hit = *w->Hitbox;
  EXPECT_EQ(hit.Damage, 9);
  EXPECT_FLOAT_EQ(hit.accuracy, 0.8f);
  EXPECT_FLOAT_EQ(hit.Crit_chance, 0.25f);
  EXPECT_FLOAT_EQ(hit.Crit_damage, 2.0f);
  EXPECT_EQ(hit.Effects, blade.Effects);
  EXPECT_EQ(hit.From.get(), w);
  ASSERT_NE(hit.ProjectilesOnHit, nullptr);  // the last such effect wins
  EXPECT_EQ(hit.ProjectilesOnHit->Number, 4);
  EXPECT_TRUE(hit.ProjectilesOnHit->AutoTargetEnemy);
  ASSERT_NE(hit.ProjectilesOnHit->WeaponData, nullptr);
  EXPECT_EQ(hit.ProjectilesOnHit->WeaponData->damage, 3);
  // The trigger is 200 wider than the range: 150 + 200.
  EXPECT_FLOAT_EQ(w->RangeCollider->radius(), 350.0f);

  // Stats reloaded during the wave: the kills and the cooldown carry on.
  w->OnKilledSomething(nullptr);
  w->CurrentCooldown = 7.0f;
  bladeStats.damage = 12;
  // With its effects gone, the reload must also take the projectiles on hit off the hit box.
  blade.Effects.clear();
  // False means that the wave goes on. New stats are taken up, but what the weapon has counted so
  // far is left alone.
  w->InitWeaponStats(false);
  EXPECT_EQ(hit.Damage, 12);
  EXPECT_EQ(hit.ProjectilesOnHit, nullptr);
  EXPECT_EQ(w->NumberEnmiesKilledThisWave, 1);
  EXPECT_FLOAT_EQ(w->CurrentCooldown, 7.0f);
  // A new wave starts counting again with a full cooldown.
  w->InitWeaponStats(true);
  EXPECT_EQ(w->NumberEnmiesKilledThisWave, 0);
  EXPECT_FLOAT_EQ(w->CurrentCooldown, 20.0f);
}

TEST_F(WeaponTest, TheCooldownPictureShowsAfterAShotUntilTenTicksAreLeft) {
  gunStats.CustomOnCooldownSprite = "Sprites/Cooling";
  const auto cooling = engine::Sprite::Load("Sprites/Cooling");
  ASSERT_NE(cooling, nullptr);
  RangeWeapon* w = Gun();
  EnemyAt(*w, 100);
  // The shot brings up the cooldown picture, which has to differ from the card's for the checks
  // below.
  ASSERT_TRUE(Attacks(*w));
  EXPECT_EQ(w->weaponSprite->sprite(), cooling);
  w->SetShooting(false);  // the kick is over
  w->CurrentCooldown = 12.5f;
  // Each call takes 1.2 ticks off. At 10.1 the cooling picture is still shown; at 8.9, below ten,
  // the card's own returns.
  w->OnFixedUpdate();  // 11.3 ticks left
  EXPECT_EQ(w->weaponSprite->sprite(), cooling);
  w->OnFixedUpdate();  // 10.1
  EXPECT_EQ(w->weaponSprite->sprite(), cooling);
  w->OnFixedUpdate();  // 8.9
  EXPECT_EQ(w->weaponSprite->sprite(), gun.InGameSprite);
}

TEST_F(WeaponTest, AHigherTierCardOutlinesItsWeaponInTheTiersColour) {
  GameData* data = GameData::Instance();
  ASSERT_NE(data, nullptr);
  // The game data is shared by all tests, so its colours are kept here and put back at the end.
  const std::vector<engine::Color> before = data->LevelTextColors;
  const engine::Color tiers[] = {{0.1f, 0.2f, 0.3f, 0.5f}, {0.4f, 0.5f, 0.6f, 0.5f}, {0.7f, 0.8f, 0.9f, 0.5f}};
  data->LevelTextColors.assign(std::begin(tiers), std::end(tiers));
  struct Case {
    int level;
    engine::Color outline;
  };
  // Level n uses the colour at index n - 1 with its alpha raised from 0.5 to 1. Level 1 stays
  // black, although the table has an entry for it.
  const Case cases[] = {{1, engine::Color::black()}, {2, tiers[1].WithAlpha(1)}, {3, tiers[2].WithAlpha(1)}};
  for (const Case& c : cases) {
    gun.WeaponLevel = c.level;
    RangeWeapon* w = Gun();
    EXPECT_EQ(w->weaponSprite->material().GetColor("_lineColor"), c.outline) << c.level;
  }
  data->LevelTextColors = before;
}

}  // namespace
}  // namespace combat_test
