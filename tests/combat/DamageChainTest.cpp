/*
 * Follows one hit from the hit box to its effects on an enemy: dodge, critical, armour, health,
 * knockback, sound, notifications, and then burning, explosions and extra projectiles. Tests
 * either call TakeDamage directly or enter through OnHurtBoxAreaEntered, which adds the ignore
 * list, the exploding effects, the burn roll and the hit notification around it. Random draws are
 * scripted in the order the code consumes them, usually dodge, then critical, then whatever the
 * test is about, so a roll added or moved in that chain shifts the later values. The mixer is
 * held, so its queue serves as the record of sounds.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "CombatTestSupport.h"
#include "combat/projectiles/PlayerExplosion.h"
#include "combat/projectiles/Projectile.h"
#include "combat/projectiles/ProjectilesPool.h"
#include "combat/spawn/EntitySpawnerManager.h"
#include "combat/units/ProjectilesOnHit.h"
#include "engine/core/Template.h"
#include "engine/core/World.h"
#include "engine/io/Random.h"
#include "engine/time/Engine.h"
#include "run_model/combat_effects/ItemExplodingEffect.h"
#include "run_model/effects/StatEffect.h"
#include "run_model/run/RunData.h"
#include "run_model/stats/ExtensionsStatic.h"
#include "run_model/weapons/ExplodingEffect.h"

namespace combat_test {
namespace {

using engine::Random;
using engine::Vector2;
using engine::Vector3;

// The enemy stands at the origin and the hit box is parked far off at (500, 500), so hits come
// from the tests' own calls and not from contact. The name "Imp" is what the listener's recorded
// strings end in.
class DamageChainTest : public CombatTest {
 protected:
  void SetUp() override {
    CombatTest::SetUp();
    enemy = SpawnEnemy();
    enemy->gameObject()->SetName("Imp");
    hit = MakeHitBox({500, 500, 0}, 3);
    listener = engine::GameObject::Create("Listener")->AddComponent<Listener>();
    enemy->OnTookDamage.Add(listener, &Listener::OnTookDamage);
  }
  // One clip per kind, so the queued clip tells the kind (each pick is a draw).
  void WithHitClips() {
    audio->crit_sounds = {crit};
    audio->hurt_sounds = {hurt};
    audio->dodge_sounds = {dodge};
  }
  // Falls through to the dodge clip for a kind that is neither CRIT nor HURT.
  const AudioManager::Clip& ClipOf(UnitHitSoundType kind) const {
    return kind == UnitHitSoundType::CRIT ? crit : kind == UnitHitSoundType::HURT ? hurt : dodge;
  }
  AudioManager::Clip crit = engine::AudioClip::Create("crit", 0.1f);
  AudioManager::Clip hurt = engine::AudioClip::Create("hurt", 0.1f);
  AudioManager::Clip dodge = engine::AudioClip::Create("dodge", 0.1f);
  TestEnemy* enemy = nullptr;
  HitBox* hit = nullptr;
  Listener* listener = nullptr;
};

// One row of the damage table. `expectResult` is the health really lost, while `expectEvent` is
// the damage announced to listeners; they part when a hit exceeds the health left, as with 10 on 4
// health, which returns 4 but announces 10.
struct DamageCase {
  const char* name;
  int armor, health;
  float dodge;
  int value;
  bool dodgeable, armorApplied, withHitBox;
  float critChance, critDamage;
  // Views an array that lives as long as the table it is written in, so a row must not be copied
  // out and kept beyond it.
  std::initializer_list<double> draws;
  int expectResult, expectHealth, expectEvent;
  bool expectCrit;
  UnitHitSoundType expectSound;
  bool expectFlash;
};

TEST_F(DamageChainTest, TakeDamageAppliesArmourDodgeAndCriticalHits) {
  // The critical factor is applied before armour: 10 x 2 - 3 = 17, where the other order would
  // give 14. The 1.25 row rounds 12.5 to 12 and then takes off 3, leaving 9. Armour cannot bring a
  // hit below 1: 3 - 5 becomes 1. A draw has to be under the chance, so 0.5 against a critical
  // chance of 0.5 misses. The dodged row and the zero damage row have a critical chance of 1 and
  // still report no critical. Empty draws suit rows whose chances are 0, where no roll can
  // succeed.
  const DamageCase cases[] = {
      {"armour 5, hit 3", 5, 15, 0, 3, true, true, true, 0, 0, {}, 1, 14, 1, false, UnitHitSoundType::HURT, true},
      {"armour 0, hit 3", 0, 15, 0, 3, true, true, true, 0, 0, {}, 3, 12, 3, false, UnitHitSoundType::HURT, true},
      // clang-format off
      {"burn tick of 4 on armour 10", 10, 15, 0, 4, false, false, false, 0, 0, {}, 4, 11, 4, false,
       UnitHitSoundType::HURT, true},
      {"critical 10 x 2 on armour 3", 3, 30, 0, 10, true, true, true, 1, 2, {0.5, 0.0}, 17, 13, 17, true,
       UnitHitSoundType::CRIT, true},
      // 12.5 goes to the even 12.
      {"critical 10 x 1.25 on armour 3", 3, 30, 0, 10, true, true, true, 1, 1.25f, {0.5, 0.0}, 9, 21, 9, true,
       UnitHitSoundType::CRIT, true},
      {"critical roll missed", 3, 30, 0, 10, true, true, true, 0.5f, 2, {0.5, 0.5}, 7, 23, 7, false,
       UnitHitSoundType::HURT, true},
      {"10 on 4 health", 0, 4, 0, 10, true, true, true, 0, 0, {}, 4, 0, 10, false, UnitHitSoundType::HURT, true},
      // min(0.9, "dodge_cap" 60 %) = 0.6
      {"dodged under the cap", 0, 15, 0.9f, 5, true, true, true, 1, 2, {0.59}, 0, 15, 0, false,
       UnitHitSoundType::DODGE, false},
      {"over the cap", 0, 15, 0.9f, 5, true, true, true, 0, 0, {0.61, 0.9}, 5, 10, 5, false, UnitHitSoundType::HURT,
       true},
      {"never dodged when not dodgeable", 0, 15, 1.0f, 5, false, false, true, 0, 0, {}, 5, 10, 5, false,
       UnitHitSoundType::HURT, true},
      {"zero damage plays the dodge sound", 0, 15, 0, 0, false, false, true, 1, 2, {}, 0, 15, 0, false,
       UnitHitSoundType::DODGE, true},
      // clang-format on
  };
  WithHitClips();
  for (const DamageCase& c : cases) {
    SCOPED_TRACE(c.name);
    // One enemy serves all rows, so Init has to revive it after the row that kills it. It runs
    // before the stats are written, so that it cannot undo them.
    enemy->Init();
    enemy->CurrentStats.armor = c.armor;
    enemy->CurrentStats.health = c.health;
    enemy->CurrentStats.dodge = c.dodge;
    hit->Crit_chance = c.critChance;
    hit->Crit_damage = c.critDamage;
    listener->damage.clear();
    // The held mixer does not drain its queue, so each row checks for growth by one rather than
    // for a fixed size.
    const std::size_t queued = audio->QueuedSounds().size();
    // Drops draws that a failed row left behind, which would otherwise shift the rolls of this
    // one.
    Random::ClearScript();
    Random::Script(c.draws);

    // clang-format off
    int result = enemy->TakeDamage(c.value, c.withHitBox ? hit : nullptr, c.dodgeable, c.armorApplied, nullptr, 1,
                                   false);
    // clang-format on
    EXPECT_EQ(result, c.expectResult);
    EXPECT_EQ(enemy->CurrentStats.health, c.expectHealth);
    // Even a dodged or zero hit is announced, and exactly once.
    ASSERT_EQ(listener->damage.size(), 1u);
    EXPECT_EQ(listener->damage[0].value, c.expectEvent);
    EXPECT_EQ(listener->damage[0].crit, c.expectCrit);
    ASSERT_EQ(audio->QueuedSounds().size(), queued + 1);
    EXPECT_EQ(audio->QueuedSounds().back().Clip, ClipOf(c.expectSound));
    // No frame has been stepped since the hit, so a flash that started still has its full time. A
    // dodge starts none, but a zero hit that was not dodged does.
    EXPECT_EQ(enemy->FlashTime(), c.expectFlash ? Unit::FLASHTIME : 0.0f);
    EXPECT_EQ(enemy->IsDead, c.expectHealth == 0);
    // A draw left over would mean that an expected roll was not made.
    EXPECT_EQ(Random::scriptedLeft(), 0);
  }
}

TEST_F(DamageChainTest, HitSoundCarriesTheUnitsFlagsAndACustomClipMakesItCustom) {
  enemy->transform()->SetPosition({7, 8, 0});
  auto clip = engine::AudioClip::Create("sizzle", 0.2f);
  enemy->TakeDamage(2, nullptr, false, false, clip, 0.1f, false);
  ASSERT_EQ(audio->QueuedSounds().size(), 1u);
  const AudioManager::SoundsToPlay& sound = audio->QueuedSounds()[0];
  EXPECT_EQ(sound.Clip, clip);
  EXPECT_EQ(sound.Pos, (Vector2{7, 8}));
  EXPECT_FALSE(sound.Is2DSound);
  EXPECT_FLOAT_EQ(sound.VolumeMod, 0.0f);
  EXPECT_FLOAT_EQ(sound.PitchRand, 0.2f);
  ASSERT_EQ(listener->damage.size(), 1u);
  EXPECT_FLOAT_EQ(listener->damage[0].scale, 0.1f);
  // The template's always_play_hurt_sound lifts the cap: a full queue still takes it.
  for (int i = 0; i < AudioManager::MAX_SOUNDS; ++i) audio->Play2D(clip, 0, 0, false);
  // One sound was already waiting, so the loop has filled the queue to MAX_SOUNDS before it ends.
  // This hit is the one that goes past the limit.
  enemy->TakeDamage(2, nullptr, false, false, clip, 0.1f, false);
  EXPECT_EQ(audio->QueuedSounds().size(), static_cast<std::size_t>(AudioManager::MAX_SOUNDS) + 1);
}

TEST_F(DamageChainTest, KnockbackReplacesTheLastOneAndAKillThrowsAtLeast15) {
  hit->SetKnockBack({0, -1}, 4);
  enemy->TakeDamage(1, hit, false, false, nullptr, 1, false);
  // The vector is the direction times the amount: (0, -1) x 4. This hit does not kill, so 4 stays
  // below the minimum that applies to a kill.
  EXPECT_EQ(enemy->KnockbackVector(), (Vector2{0, -4}));
  ASSERT_EQ(listener->damage.size(), 1u);
  EXPECT_EQ(listener->damage[0].direction, (Vector3{0, -1, 0}));
  EXPECT_FLOAT_EQ(listener->damage[0].amount, 4);
  enemy->TakeDamage(1, nullptr, false, false, nullptr, 1, false);  // no hit box clears it
  EXPECT_EQ(enemy->KnockbackVector(), Vector2::zero());

  for (float amount : {5.0f, 40.0f}) {
    enemy->Init();
    enemy->CurrentStats.health = 1;
    hit->SetKnockBack({1, 0}, amount);
    enemy->TakeDamage(3, hit, false, false, nullptr, 1, false);
    ASSERT_TRUE(enemy->IsDead);
    // The minimum raises 5 to 15 and leaves 40 as it is.
    EXPECT_EQ(enemy->KnockbackVector(), (Vector2{std::max(amount, 15.0f), 0})) << amount;
  }
}

TEST_F(DamageChainTest, NotificationsComeInOrderAndADeadUnitRefusesWithoutTrace) {
  hit->OnCriticallyHitThins.Add(listener, &Listener::OnCrit);
  hit->OnKilledThins.Add(listener, &Listener::OnKilled);
  hit->OnHitSomeThins.Add(listener, &Listener::OnHit);
  enemy->OnHealthUpdate.Add(listener, &Listener::OnHealth);
  enemy->AddUnitDead(listener, &Listener::OnUnitDead);
  // Below the critical damage of 3 x 2 = 6, so the hit kills.
  enemy->CurrentStats.health = 5;
  hit->Crit_chance = 1;
  hit->Crit_damage = 2;
  Random::Script({0.0, 0.0});  // dodge, critical
  // The first 0.0 does not dodge, because a draw must be under the chance and the chance is 0; the
  // second makes the hit critical. The death is reported from inside TakeDamage, before the damage
  // itself is announced, and the hit notification comes last, once TakeDamage has returned.
  enemy->OnHurtBoxAreaEntered(hit);
  // clang-format off
  EXPECT_EQ(listener->heard, (std::vector<std::string>{"crit:Imp", "health:0/15", "killed:Imp", "unitdead:Imp",
                                                        "damage:6", "hit:Imp"}));
  // clang-format on
  EXPECT_EQ(pools->EffectsPlayed(), 1);  // the sparks
  ASSERT_NE(tips->PoolText(TipType::Damage, 0), nullptr);
  // The floating text shows the full 6, not the 5 health that was left to lose.
  EXPECT_EQ(tips->PoolText(TipType::Damage, 0)->text(), "6");

  listener->heard.clear();
  const std::size_t queued = audio->QueuedSounds().size();
  EXPECT_EQ(enemy->TakeDamage(5, hit, true, true, nullptr, 1, false), 0);
  EXPECT_TRUE(listener->heard.empty());
  EXPECT_EQ(audio->QueuedSounds().size(), queued);
}

TEST_F(DamageChainTest, CriticalKillsPayMaterialsFromTheRunAndTheHitBoxEffects) {
  StatEffect runA, runB, onHit, otherCase;
  runA.value = 100;
  runB.value = 100;
  // An effect on the hit box is matched by its Key. The run's effects need none here, since they
  // are put straight into the list filed under that key.
  onHit.Key = "gold_on_crit_kill";
  onHit.value = 50;
  otherCase.Key = "Gold_on_crit_kill";  // keys are case-sensitive
  otherCase.value = 100;
  auto list = ExtensionsStatic::GetEffect<EffectList<StatEffect>>(RunData::Effects, "gold_on_crit_kill");
  ASSERT_TRUE(list);
  list->push_back(&runA);
  list->push_back(&runB);
  hit->Crit_chance = 1;
  // A factor of 1 keeps the damage at 3 while the hit still counts as critical.
  hit->Crit_damage = 1;

  // Two run members of 100 %: exactly two materials.
  int gold = RunData::Gold;
  enemy->CurrentStats.health = 1;
  // Dodge, critical, then one roll for each run member. This roll passes when the draw equals the
  // chance, so 1.0 succeeds against 100 %.
  Random::Script({0.0, 0.0, 1.0, 1.0});
  enemy->TakeDamage(3, hit, true, true, nullptr, 1, false);
  EXPECT_EQ(RunData::Gold, gold + 2);
  ASSERT_EQ(listener->damage.size(), 1u);
  EXPECT_EQ(listener->damage[0].type, HitType::GOLD_ON_CRIT_KILL);

  // The hit box's own effect rolls too, after the run's members.
  hit->Effects = {&otherCase, &onHit};
  // With the run's members gone, the material below can come from the hit box alone.
  list->clear();
  enemy->Init();
  enemy->CurrentStats.health = 1;
  // 0.5 equals the 50 % chance and still pays, while 0.51 further down does not. Had the
  // differently cased key matched, it would have taken this draw and paid as well.
  Random::Script({0.0, 0.0, 0.5});
  enemy->TakeDamage(3, hit, true, true, nullptr, 1, false);
  EXPECT_EQ(RunData::Gold, gold + 3);
  EXPECT_EQ(listener->damage.back().type, HitType::GOLD_ON_CRIT_KILL);
  EXPECT_EQ(Random::scriptedLeft(), 0);

  // No roll under: no materials, a normal kill; nor for a kill that is not critical.
  enemy->Init();
  enemy->CurrentStats.health = 1;
  Random::Script({0.0, 0.0, 0.51});
  enemy->TakeDamage(3, hit, true, true, nullptr, 1, false);
  EXPECT_EQ(listener->damage.back().type, HitType::NORMAL);
  // Back at 100 %, this member would pay for a critical kill, so the unchanged gold is due to the
  // missing critical.
  list->push_back(&runA);
  hit->Crit_chance = 0;
  enemy->Init();
  enemy->CurrentStats.health = 1;
  enemy->TakeDamage(3, hit, true, true, nullptr, 1, false);
  EXPECT_EQ(listener->damage.back().type, HitType::NORMAL);
  EXPECT_EQ(RunData::Gold, gold + 3);
}

TEST_F(DamageChainTest, AHitBoxThatIgnoresTheUnitOrDealsNoDamage) {
  hit->OnHitSomeThins.Add(listener, &Listener::OnHit);
  // The ignore list is checked before anything else is reported, which is why the listener stays
  // silent.
  hit->IgnoredObjects.push_back(enemy);
  enemy->OnHurtBoxAreaEntered(hit);
  EXPECT_TRUE(listener->heard.empty());  // not even the hit notification

  hit->IgnoredObjects.clear();
  hit->Deals_damage = false;
  // A burn chance of 1 would set the unit alight if the roll were reached.
  hit->Burning_data = BurningData(1, 5, 3, 0, BurningType::ELEMENTAL);
  long long draws = Random::drawCount();
  enemy->OnHurtBoxAreaEntered(hit);
  EXPECT_EQ(listener->heard, (std::vector<std::string>{"hit:Imp"}));
  EXPECT_EQ(Random::drawCount(), draws);  // nothing rolled
  EXPECT_EQ(enemy->CurrentStats.health, 15);
  EXPECT_EQ(enemy->hurtCount, 0);
  EXPECT_FALSE(enemy->BurningData.has_value());
}

TEST_F(DamageChainTest, TheBurnRollFollowsADirectHitButNeverAHealingOne) {
  hit->Burning_data = BurningData(0.5f, 2, 3, 0, BurningType::ENGINEERING);
  // The burn chance is 0.5, so the third draw decides: 0.6 fails here and 0.4 succeeds on the next
  // hit.
  Random::Script({0.9, 0.9, 0.6});  // dodge, critical, burn
  enemy->OnHurtBoxAreaEntered(hit);
  EXPECT_FALSE(enemy->BurningData.has_value());
  Random::Script({0.9, 0.9, 0.4});
  enemy->OnHurtBoxAreaEntered(hit);
  ASSERT_TRUE(enemy->BurningData.has_value());
  EXPECT_EQ(enemy->BurningData->BurningType, BurningType::ENGINEERING);
  EXPECT_EQ(enemy->hurtCount, 2);

  // The two hits of 3 left 9 health and a burn, so both calls are needed to start again from 15
  // health and no fire.
  enemy->Init();
  enemy->InitCurrentStats();
  hit->is_healing = true;
  // A burn draw of 0.0 would succeed for an ordinary hit. The draw is still consumed on a healing
  // hit, as the empty script at the end shows, but no burn follows.
  Random::Script({0.9, 0.9, 0.0});
  enemy->OnHurtBoxAreaEntered(hit);
  EXPECT_EQ(enemy->CurrentStats.health, 15 - 3);  // a healing hit still harms an enemy
  EXPECT_FALSE(enemy->BurningData.has_value());
  EXPECT_EQ(Random::scriptedLeft(), 0);
}

TEST_F(DamageChainTest, ExplodingTouchesReplaceTheDirectHitAndOnHitProjectilesStillFly) {
  auto* pool = engine::GameObject::Create("Pool")->AddComponent<ProjectilesPool>();
  pool->DefaulPlayerProjectile = engine::Template::Load("Templates/Shot");
  pool->DefaultExplosionTemplate = engine::Template::Load("Templates/Blast");
  ExplodingEffect first, second;
  ItemExplodingEffect third;
  first.Chance = 0.5f;
  second.Chance = 0.5f;
  third.Chance = 0.5f;
  first.SoundDBMod = 0.3f;
  third.SoundDBMod = 0.7f;
  // Not an exploding effect: it sits among the others to show that it is passed over and uses up
  // no draw.
  Effect plain;
  hit->Effects = {&first, &plain, &second, &third};
  hit->Damage = 9;
  hit->Crit_chance = 0.25f;
  hit->is_healing = true;
  auto stats = std::make_shared<RangedWeaponStats>();
  stats->damage = 4;
  hit->ProjectilesOnHit = std::make_shared<ProjectilesOnHit>(2, stats, true);
  hit->OnHitSomeThins.Add(listener, &Listener::OnHit);
  enemy->transform()->SetPosition({30, 40, 0});
  auto* spawner = engine::GameObject::Create("Spawner")->AddComponent<EntitySpawnerManager>();
  // The enemy is not added to this spawner, so the on-hit projectiles find no target there and
  // take a random direction.
  enemy->EntitySpawnerRef = spawner;

  // Each exploding effect rolls on its own; each bang picks its clip.
  Random::Script({0.1, 0, 0.7, 0.2, 0});
  // Draw by draw: 0.1 sets off the first effect and 0 picks its clip, 0.7 fails the second, 0.2
  // sets off the third and 0 picks its clip. No dodge or critical draw follows, because the
  // explosions take the place of the direct hit.
  enemy->OnHurtBoxAreaEntered(hit);
  std::vector<PlayerExplosion*> blasts = engine::FindObjectsOfType<PlayerExplosion>();
  ASSERT_EQ(blasts.size(), 2u);
  EXPECT_FLOAT_EQ(blasts[0]->SoundDBMod, 0.3f);  // the first effect's, then the third's
  EXPECT_FLOAT_EQ(blasts[1]->SoundDBMod, 0.7f);
  for (PlayerExplosion* blast : blasts) {
    const Vector3 at = blast->transform()->position();
    EXPECT_EQ((Vector2{at.x, at.y}), (Vector2{30, 40}));
    // The blast takes over the hit box's damage, critical chance and healing flag, so the 9 that
    // was not dealt directly travels with it.
    EXPECT_EQ(blast->HitBox()->Damage, 9);
    EXPECT_FLOAT_EQ(blast->HitBox()->Crit_chance, 0.25f);
    EXPECT_TRUE(blast->HitBox()->is_healing);
    EXPECT_TRUE(blast->HitBox()->IgnoredObjects.empty());  // a unit's own roll spares nobody
  }
  EXPECT_EQ(enemy->CurrentStats.health, 15);  // no direct damage
  EXPECT_TRUE(listener->damage.empty());

  // Two shots, as many as the first argument of ProjectilesOnHit asked for.
  ASSERT_EQ(pool->UsingProjectiles().size(), 2u);
  for (const auto& shot : pool->UsingProjectiles()) {
    ASSERT_TRUE(shot);
    const Vector3 at = shot->transform()->position();
    EXPECT_EQ((Vector2{at.x, at.y}), (Vector2{30, 40}));
    // The shots use the damage of their own weapon stats, 4, and not the hit box's 9.
    EXPECT_EQ(shot->GetDamage(), 4);
    // No enemy in the unit's spawner: a random whole degree.
    const float angle = shot->transform()->localEulerZ();
    EXPECT_FLOAT_EQ(angle, std::round(angle));
    ASSERT_EQ(shot->HitBox()->IgnoredObjects.size(), 1u);
    // The shots start at the struck enemy's position, so they must ignore it or they could hit it
    // again at once.
    EXPECT_EQ(shot->HitBox()->IgnoredObjects[0].get(), enemy);
  }
  // The unit reacts to being hurt once, even though no direct damage was dealt.
  EXPECT_EQ(enemy->hurtCount, 1);
  EXPECT_EQ(listener->heard, (std::vector<std::string>{"hit:Imp"}));

  // No roll under: the direct hit.
  Random::Script({0.5, 0.5, 0.5, 0.9, 0.9});
  // An explosion needs a draw under its chance, so 0.5 against 0.5 fails three times. The two
  // draws of 0.9 then miss dodge and critical, and the plain 9 goes through. No frame has passed,
  // so the two earlier blasts are still the ones counted.
  enemy->OnHurtBoxAreaEntered(hit);
  EXPECT_EQ(engine::FindObjectsOfType<PlayerExplosion>().size(), 2u);
  EXPECT_EQ(enemy->CurrentStats.health, 15 - 9);
}

TEST_F(DamageChainTest, ADamageListenerThatWentWithItsSceneIsSkipped) {
  engine::Destroy(pools->gameObject());
  engine::Destroy(listener->gameObject());
  engine::Engine::Step(kFrame);  // freed
  enemy->TakeDamage(2, hit, true, true, nullptr, 1, false);
  // The floating text still appears, so the call list goes on past the listeners that were
  // destroyed.
  EXPECT_EQ(tips->TextsShown(), 1);
  ASSERT_NE(tips->PoolText(TipType::Damage, 0), nullptr);
  EXPECT_EQ(tips->PoolText(TipType::Damage, 0)->text(), "2");
  EXPECT_EQ(enemy->OnTookDamage.Count(), 3);  // still listed, never called
}

TEST_F(DamageChainTest, HitProtectionAbsorbsAHitLikeADodge) {
  WithHitClips();
  enemy->m_HitProtection = 1;
  EXPECT_EQ(enemy->TakeDamage(5, hit, true, true, nullptr, 1, false), 0);
  EXPECT_EQ(enemy->FlashTime(), 0.0f);
  EXPECT_EQ(audio->QueuedSounds().back().Clip, dodge);
  // The one charge was used up by the hit before, so this one lands in full.
  EXPECT_EQ(enemy->TakeDamage(5, hit, true, true, nullptr, 1, false), 5);
}

}  // namespace
}  // namespace combat_test
