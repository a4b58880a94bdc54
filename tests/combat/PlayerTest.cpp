/*
 * Checks the player inside a running match: movement, damage and invincibility, healing, pickups,
 * item effects, death and rebirth, and the weapons and appearance rebuilt from the run. Most tests
 * call Begin, change the static RunData, and then call Init for a wave start or UpdatePlayerStats
 * for a plain refresh, since changed stats reach the player through those calls. Time moves
 * through Step and StepSeconds, and keys and drags come from a scripted input. RunData, TempStats
 * and EventHelper are shared by the whole program, so tests that put pointers to their own objects
 * there take them out again before they end.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "FeedbackFixture.h"
#include "MatchFixture.h"
#include "combat/audio/AudioManager.h"
#include "combat/base/CurrentMatchState.h"
#include "combat/feedback/TipManager.h"
#include "combat/loot/PickupBase.h"
#include "combat/match/MainService.h"
#include "combat/match/MapMananger.h"
#include "combat/player/FirstPlayerController.h"
#include "combat/player/PlayerInput.h"
#include "combat/player/PlayerReferences.h"
#include "combat/units/HitBox.h"
#include "combat/units/HurtBox.h"
#include "combat/units/OnTriggerEvent.h"
#include "combat/weapons/MeleeWeapon.h"
#include "combat/weapons/RangeWeapon.h"
#include "combat/weapons/WeaponShootingBehavior.h"
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/core/World.h"
#include "engine/input/KeyCode.h"
#include "engine/input/ScriptedInput.h"
#include "engine/io/Log.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Material.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "run_model/cards/AppearanceData.h"
#include "run_model/cards/WeaponCard.h"
#include "run_model/combat_effects/ItemExplodingEffect.h"
#include "run_model/combat_effects/ProjectileEffect.h"
#include "run_model/effects/StatEffect.h"
#include "run_model/run/TempStats.h"
#include "run_model/stats/ExtensionsStatic.h"
#include "run_model/weapons/MeleeWeaponStats.h"
#include "run_model/weapons/RangedWeaponStats.h"
#include "tests/combat/DeliveryRecorder.h"

namespace {

using engine::KeyCode;
using engine::Vector2;
using engine::Vector3;

// Counts its own frames, to show what the player's clean-up leaves running.
class FrameCounter : public engine::Component {
 public:
  int frames = 0;
  // Runs without end, so a count that keeps rising shows that the coroutine is still alive.
  engine::Task Count() {
    for (;;) {
      co_await engine::NextFrame();
      ++frames;
    }
  }
};

// A ranged weapon that notes when the player steps it, from one counter all share.
class StepCountingWeapon : public RangeWeapon {
 public:
  // One counter for all instances, never set back: the numbers mean nothing alone, but of two
  // weapons the one with the smaller number was stepped earlier.
  static inline int steps = 0;
  int lastUpdateStep = 0;
  int lastFixedUpdateStep = 0;
  void OnUpdate() override {
    // Takes its number before the base class runs, so the order noted is the order of the calls.
    lastUpdateStep = ++steps;
    RangeWeapon::OnUpdate();
  }
  void OnFixedUpdate() override {
    lastFixedUpdateStep = ++steps;
    RangeWeapon::OnFixedUpdate();
  }
};
ARENA_REGISTER_TYPE(StepCountingWeapon, ARENA_BASE(RangeWeapon));

// A match with scripted input. The helpers write to the player or to the run data directly, so a
// test can set up one situation without playing up to it.
class PlayerTest : public MatchFixture {
 protected:
  void SetUp() override {
    MatchFixture::SetUp();
    input = engine::ScriptedInput::Install();
  }

  // Wave 0 of difficulty 0 lasts 60 s: long enough for every timed effect.
  void Begin() {
    StartMatch(0);
    ASSERT_NE(match().LocalPlayerReferences(), nullptr);
    ASSERT_TRUE(match().LocalPlayerReferences()->FirstPlayer);
  }

  // Follows both references without a check, so Begin has to come first.
  static FirstPlayerController& player() { return *match().LocalPlayerReferences()->FirstPlayer; }
  // Sets the run layer of a stat to `value`.
  static void SetRunStat(const std::string& stat, int value) {
    // AddState adds to what is there, so the difference is passed: to reach 30 from 20 it adds 10.
    // Setting the same value twice changes nothing. The player sees it at its next Init or
    // UpdatePlayerStats.
    RunData::AddState(stat, value - static_cast<int>(RunData::GetStat(stat)));
  }
  // The strength of the hit flash in the body's material: 1 while it shows, 0 otherwise.
  static float HintRange() { return player().Body()->material().GetFloat("_hint_range"); }
  static TipManager* Tips() {
    // Uses the match's manager when there is one, because the player's texts are counted on that
    // instance.
    if (TipManager* tips = TipManager::Instance()) return tips;
    return combat_test::MakeTipManager();
  }
  // A pickup lying somewhere, with the collider the player's areas would report.
  static engine::Collider2D& MakePickup(PickupType type, PickupBase** out = nullptr) {
    engine::GameObject* go = engine::GameObject::Create("Pickup");
    auto* collider = go->AddComponent<engine::CircleCollider2D>();
    auto* pickup = go->AddComponent<PickupBase>();
    pickup->PickupType = type;
    // The collider is what the area handlers take; the pickup is handed out as well when the test
    // wants to look at it.
    if (out) *out = pickup;
    return *collider;
  }
  // Puts the player at `health` of `max` without a wave start.
  static void SetHealth(int health, int max) {
    // Overwrites the results of the last stat refresh, so a later Init or UpdatePlayerStats
    // replaces the maximum again.
    player().MaxStats.health = max;
    player().CurrentStats.health = health;
  }

  std::shared_ptr<engine::ScriptedInput> input;
};

TEST_F(PlayerTest, ADragOfAnyLengthMovesThePlayerAtItsSpeedAndAReleaseStopsItAtOnce) {
  Begin();
  FirstPlayerController& p = player();
  const float speed = static_cast<float>(p.CurrentStats.speed);
  ASSERT_EQ(speed, 450.0f);  // the fixture's unit speed, no speed stat
  struct Case {
    Vector2 drag;
    bool facesRight;  // a vertical drag keeps the facing of the case before
  };
  // The order matters: the vertical drag comes after the one to the left, so it must still face
  // left. The lengths run from 4 to 600 to show that the length has no effect on the speed.
  const Case cases[] = {{{4, 0}, true}, {{-600, 0}, false}, {{0, 300}, false}, {{50, -50}, true}};
  EXPECT_FALSE(p.RunSmoke->isEmitting());  // standing
  int id = 0;
  for (const auto& c : cases) {
    // Press and move happen in separate frames, so the press sets the centre that the drag is
    // measured from. Each case uses a new pointer id.
    input->PointerDown(++id, {400, 300});
    Step();
    input->PointerMove(id, Vector2{400, 300} + c.drag);
    Step();
    // Just the direction counts: a drag of {50, -50} gives about {318.2, -318.2}, which is again
    // 450 long.
    const Vector2 expected = c.drag.normalized() * speed;
    EXPECT_NEAR(p.Rigidbody()->velocity().x, expected.x, 1e-3f);
    EXPECT_NEAR(p.Rigidbody()->velocity().y, expected.y, 1e-3f);
    EXPECT_EQ(p.CurrentMoveState, FirstPlayerController::MoveState::Move);
    EXPECT_TRUE(p.GetAnimator()->GetBool("Walk"));
    EXPECT_TRUE(p.RunSmoke->isEmitting());
    EXPECT_EQ(FirstPlayerController::FaceRight, c.facesRight);
    // The picture is drawn facing right, and facing left mirrors it.
    EXPECT_EQ(p.Body()->transform()->localMirrored(), !c.facesRight);
    input->PointerUp(id);
    Step();
    EXPECT_EQ(p.Rigidbody()->velocity(), (Vector2{0, 0}));
    EXPECT_EQ(p.CurrentMoveState, FirstPlayerController::MoveState::Idle);
    EXPECT_FALSE(p.GetAnimator()->GetBool("Walk"));
    EXPECT_FALSE(p.RunSmoke->isEmitting());
  }

  // Half a second at 450 a second covers 225 units.
  p.transform()->SetPosition({0, 0, 0});
  input->PointerDown(++id, {400, 300});
  Step();
  input->PointerMove(id, {400, 200});
  Step();
  const Vector3 from = p.transform()->position();
  StepSeconds(0.5f);
  // The pointer went from y 300 to 200, so the player moves down. At 450 a second one frame is 7.5
  // units, and the tolerance of 12 allows for a frame more or less.
  EXPECT_NEAR(from.y - p.transform()->position().y, 225.0f, 12.0f);
  EXPECT_NEAR(p.transform()->position().x, 0.0f, 1e-3f);
}

TEST_F(PlayerTest, HeldKeysMoveThePlayerLikeTheStickAndTheWallsKeepItInTheArena) {
  Begin();
  FirstPlayerController& p = player();
  input->KeyDown(KeyCode::A);
  Step(2);
  EXPECT_NEAR(p.Rigidbody()->velocity().x, -450.0f, 1e-3f);
  EXPECT_FALSE(FirstPlayerController::FaceRight);
  input->KeyUp(KeyCode::A);
  Step();
  EXPECT_EQ(p.Rigidbody()->velocity(), (Vector2{0, 0}));

  // 4 s to the right would be 1800 units: the wall at x 1000 stops the body.
  input->KeyDown(KeyCode::RightArrow);
  StepSeconds(4.0f);
  const float x = p.transform()->position().x;
  // The collider touches the wall before the player's centre gets there, so the centre ends
  // somewhat below 1000.
  EXPECT_LT(x, 1000.0f);
  EXPECT_GT(x, 900.0f);

  // A larger arena moves its walls out with it.
  MapMananger::Instance()->SetMapSize(1.5f);
  StepSeconds(2.0f);
  const float wider = p.transform()->position().x;
  EXPECT_LT(wider, 1500.0f);
  EXPECT_GT(wider, 1400.0f);
  input->KeyUp(KeyCode::RightArrow);
}

// The walk animation's footsteps call the player by name.
TEST_F(PlayerTest, WalkingPlaysAStepAtEachFootstepOfTheWalkAnimation) {
  Begin();
  AudioManager& audio = *AudioManager::Instance();
  audio.SetEnabled(false);  // starts nothing: the queue keeps every step
  const std::size_t before = audio.QueuedSounds().size();
  StepSeconds(0.5f);
  EXPECT_EQ(audio.QueuedSounds().size(), before);  // standing: no steps
  input->KeyDown(KeyCode::D);
  StepSeconds(0.5f);  // a 0.2 s walk loop with one footstep
  // Half a second holds two and a half loops of 0.2 s, so two or three footsteps fall into it,
  // depending on where the loop started.
  ASSERT_GE(audio.QueuedSounds().size(), before + 2);
  EXPECT_LE(audio.QueuedSounds().size(), before + 3);
  for (std::size_t i = before; i < audio.QueuedSounds().size(); ++i) {
    const AudioManager::SoundsToPlay& step = audio.QueuedSounds()[i];
    EXPECT_EQ(step.Clip, player().StepSounds.front());
    EXPECT_FLOAT_EQ(step.VolumeMod, -0.6f);
    EXPECT_FLOAT_EQ(step.PitchRand, 0.1f);
  }
  input->KeyUp(KeyCode::D);
}

TEST_F(PlayerTest, HitsCountOnlyWhilePlayingAndArmourScalesThem) {
  Begin();
  FirstPlayerController& p = player();
  struct Case {
    MatchState state;
    int armor, incoming, expected;
  };
  // Armour 15 halves a hit of 10, armour -5 raises it to 12, and even armour 300 lets 1 through.
  // Outside Playing the hit is refused and returns 0.
  const Case cases[] = {
      {MatchState::Playing, 15, 10, 5},  {MatchState::Playing, 0, 1, 1},  {MatchState::Playing, -5, 10, 12},
      {MatchState::Playing, 300, 10, 1}, {MatchState::Shoping, 0, 10, 0}, {MatchState::Pause, 0, 10, 0},
  };
  for (const auto& c : cases) {
    CurrentMatchState::Set(c.state);
    SetHealth(1000, 1000);
    // Written straight to the current stats, which the hit reads; no refresh runs in between to
    // replace it.
    p.CurrentStats.armor = c.armor;
    EXPECT_EQ(p.TakeDamage(c.incoming, nullptr, false, true, nullptr, 1.0f, false), c.expected) << c.armor;
    EXPECT_EQ(p.CurrentStats.health, 1000 - c.expected);
  }
  // The last case left the match paused, and the healing below is checked in play.
  CurrentMatchState::Set(MatchState::Playing);

  // A healing hit box heals instead, and opens no invincibility window.
  auto* healer = engine::GameObject::Create("Healer")->AddComponent<HitBox>();
  healer->is_healing = true;
  SetHealth(5, 10);
  // The return value is the damage taken, so healing returns 0 although health rises from 5 to 8.
  EXPECT_EQ(p.TakeDamage(3, healer, true, true, nullptr, 1.0f, false), 0);
  EXPECT_EQ(p.CurrentStats.health, 8);
  EXPECT_FALSE(p.IsInvincible());
}

TEST_F(PlayerTest, InvincibilityLastsInProportionToTheHitWithinItsBounds) {
  Begin();
  FirstPlayerController& p = player();
  p.MaxStats.health = 100;
  // The window grows with the share of maximum health lost, here 0.0268 s for each percent. A hit
  // of 5 would give 0.134 s and is raised to 0.2, while a hit of 20 would give 0.536 s and is cut
  // to 0.4.
  const std::pair<int, float> cases[] = {{10, 0.268f}, {5, 0.2f}, {20, 0.4f}, {60, 0.4f}, {0, 0.2f}};
  for (const auto& [damage, seconds] : cases) EXPECT_NEAR(p.GetIframes(damage), seconds, 1e-5f) << damage;

  SetHealth(100, 100);
  p.CurrentStats.armor = 0;
  // The third argument lets a hit open a window, and the last one lets it pass through a window
  // that is already open.
  EXPECT_EQ(p.TakeDamage(10, nullptr, true, false, nullptr, 1.0f, false), 10);
  EXPECT_TRUE(p.IsInvincible());
  EXPECT_TRUE(p.GetHurtBox()->ColliderIsDisable());
  EXPECT_EQ(p.TakeDamage(10, nullptr, true, false, nullptr, 1.0f, false), 0);  // refused
  EXPECT_EQ(p.TakeDamage(3, nullptr, false, false, nullptr, 1.0f, true), 3);   // bypasses it
  StepSeconds(0.25f);
  EXPECT_TRUE(p.IsInvincible());
  StepSeconds(0.05f);  // 0.268 s have passed
  EXPECT_FALSE(p.IsInvincible());
  EXPECT_FALSE(p.GetHurtBox()->ColliderIsDisable());

  // A hit that bypasses a window and opens its own replaces it whole.
  SetHealth(100, 100);
  // Opens a window of 0.268 s. The second hit comes at 0.2 s and lasts until 0.6 s, so the check
  // at 0.35 s tells the two apart: the end of the first must not close the second. At 0.65 s both
  // are over.
  p.TakeDamage(10, nullptr, true, false, nullptr, 1.0f, false);
  StepSeconds(0.2f);
  p.TakeDamage(20, nullptr, true, false, nullptr, 1.0f, true);  // 0.4 s from now
  StepSeconds(0.15f);                                           // past the end of the first window
  EXPECT_TRUE(p.IsInvincible());
  StepSeconds(0.3f);
  EXPECT_FALSE(p.IsInvincible());
}

TEST_F(PlayerTest, ADodgedHitStillGivesTheShortestWindow) {
  Begin();
  FirstPlayerController& p = player();
  // The cap is in percent and the chance a fraction of 1, so 200 leaves room for the 2.0 set
  // below.
  RunData::Effects.SetInt("dodge_cap", 200);
  p.CurrentStats.dodge = 2.0f;  // every roll dodges
  SetHealth(50, 50);
  EXPECT_EQ(p.TakeDamage(40, nullptr, true, false, nullptr, 1.0f, false), 0);
  EXPECT_EQ(p.CurrentStats.health, 50);
  EXPECT_TRUE(p.IsInvincible());
  // Losing 40 of 50 would have given the longest window; the length follows the damage taken,
  // which is 0 here.
  EXPECT_FLOAT_EQ(p.InvincibilityWait(), FirstPlayerController::MIN_IFRAMES);
  StepSeconds(0.15f);
  EXPECT_TRUE(p.IsInvincible());
  StepSeconds(0.1f);
  EXPECT_FALSE(p.IsInvincible());
}

TEST_F(PlayerTest, AHitFlashesTheBodyForATenthOfASecond) {
  Begin();
  FirstPlayerController& p = player();
  SetHealth(50, 50);
  p.TakeDamage(5, nullptr, false, false, nullptr, 1.0f, false);
  Step();
  // The flash shows after the next frame and lasts 0.1 s, so it is gone 0.12 s later.
  EXPECT_EQ(HintRange(), 1.0f);
  StepSeconds(0.12f);
  EXPECT_EQ(HintRange(), 0.0f);
}

TEST_F(PlayerTest, LifeStealHealsAtMostOnceEveryTenthOfASecond) {
  Begin();
  FirstPlayerController& p = player();
  SetHealth(10, 50);
  EventHelper::DispatchOnLifeSteal(2);
  // Comes in the same moment as the first and is dropped, not saved up: health rises by 2, not 4.
  EventHelper::DispatchOnLifeSteal(2);
  EXPECT_EQ(p.CurrentStats.health, 12);
  // Three frames are about 0.05 s, still inside the tenth of a second. The wait further down takes
  // it past the end.
  Step(3);
  EventHelper::DispatchOnLifeSteal(2);
  EXPECT_EQ(p.CurrentStats.health, 12);
  StepSeconds(0.1f);
  EventHelper::DispatchOnLifeSteal(2);
  EXPECT_EQ(p.CurrentStats.health, 14);
}

TEST_F(PlayerTest, RegenerationTicksHealByTheTortureOrRegenValueAndUnderTortureNothingElseHeals) {
  struct Case {
    int torture;
    int regeneration;  // 10 gives a tick a second
    int doubleRegen;
    int gainedIn3s;
  };
  // Once doubled, a tick heals 2 until the run ends, as the last case shows.
  const Case cases[] = {{1, 10, 0, 3}, {3, 0, 0, 9}, {0, 10, 0, 3}, {0, 10, 1, 6}, {0, 10, 0, 6}};
  Begin();
  FirstPlayerController& p = player();
  for (const auto& c : cases) {
    RunData::Effects.SetInt("torture", c.torture);
    RunData::Effects.SetInt("double_hp_regen", c.doubleRegen);
    SetRunStat("stat_hp_regeneration", c.regeneration);
    // A maximum of 100 leaves room for every heal, so none is cut short.
    SetRunStat("stat_max_hp", 100);
    p.Init();
    EXPECT_FLOAT_EQ(p.HealthRegenTime(), 1.0f);
    // Set after Init, because Init gives the player the health a wave starts with.
    p.CurrentStats.health = 10;
    EventHelper::DispatchOnHealingEffect(5);  // a consumable
    EventHelper::DispatchOnLifeSteal(5);
    // Torture blocks the consumable and the life steal, so health stays at 10; without it both
    // count and give 10 + 5 + 5 = 20.
    const int afterOthers = c.torture > 0 ? 10 : 20;
    EXPECT_EQ(p.CurrentStats.health, afterOthers) << c.torture;
    p.CheckHpRegen();
    EXPECT_TRUE(p.HealthIsRegening());
    // Slightly over three seconds, so rounding in the frame times can't push the third tick out.
    StepSeconds(3.05f);
    EXPECT_EQ(p.CurrentStats.health, afterOthers + c.gainedIn3s) << c.torture;
    p.CleanUp();  // as a wave's end does, so the next case starts its own sequence
  }
}

TEST_F(PlayerTest, AWaveStartsAtTheHealthTheEffectsSayAndTheNextWaveValueLastsOneWave) {
  struct Case {
    int startWave, startNextWave, expected;
  };
  // With a maximum of 20, either value at 50 percent gives 10. One percent would be 0.2 and is
  // raised to 1, so a wave can't start with a dead player.
  const Case cases[] = {{100, 50, 10}, {50, 100, 10}, {1, 100, 1}, {100, 100, 20}};
  Begin();
  FirstPlayerController& p = player();
  for (const auto& c : cases) {
    SetRunStat("stat_max_hp", 20);
    RunData::Effects.SetInt("hp_start_wave", c.startWave);
    RunData::Effects.SetInt("hp_start_next_wave", c.startNextWave);
    p.Init();
    EXPECT_EQ(p.MaxStats.health, 20);
    EXPECT_EQ(p.CurrentStats.health, c.expected) << c.startWave << " " << c.startNextWave;
    // Init uses this value up and sets it back to 100. Each case therefore writes it again.
    EXPECT_EQ(ExtensionsStatic::GetEffect<int>(RunData::Effects, "hp_start_next_wave"), 100);
    ASSERT_FALSE(pages.health.empty());
    // The display hears the same numbers that the player starts the wave with.
    EXPECT_EQ(pages.health.back(), (std::pair<float, float>{static_cast<float>(c.expected), 20.0f}));
  }
}

TEST_F(PlayerTest, AFallingMaximumLeavesHealthAboveItUntilTheNextHealSilentlyTrimsIt) {
  Begin();
  FirstPlayerController& p = player();
  TipManager* tips = Tips();
  SetRunStat("stat_max_hp", 30);
  p.Init();
  p.CurrentStats.health = 25;
  SetRunStat("stat_max_hp", 20);
  // A refresh in mid-wave. Unlike Init it must not touch the current health, so 25 stays above the
  // new maximum of 20.
  p.UpdatePlayerStats();
  EXPECT_EQ(p.CurrentStats.health, 25);
  EXPECT_EQ(p.MaxStats.health, 20);
  // The display is told the health above the maximum; it shows a full bar.
  ASSERT_FALSE(pages.health.empty());
  EXPECT_EQ(pages.health.back(), (std::pair<float, float>{25.0f, 20.0f}));
  const std::size_t sounds = AudioManager::Instance()->QueuedSounds().size();
  const long long shown = tips->TextsShown();
  // Nothing is gained here: 25 + 3 is cut to 20. No sound, no text and no pooled label may come
  // from it.
  EventHelper::DispatchOnHealingEffect(3);
  EXPECT_EQ(p.CurrentStats.health, 20);
  EXPECT_EQ(AudioManager::Instance()->QueuedSounds().size(), sounds);
  EXPECT_EQ(tips->TextsShown(), shown);
  EXPECT_EQ(tips->HealthPoolSize(), 0);
}

TEST_F(PlayerTest, HealSoundsGetQuieterAsRegenerationGetsFaster) {
  struct Case {
    int regeneration;  // 13: 0.79 s a tick, 5: 1.8 s, 2: 3.46 s
    float volume;
  };
  // One case for each volume step. The faster the ticks, the more often the sound plays, so it is
  // lowered by 0.2, by 0.1 or not at all.
  const Case cases[] = {{13, -0.2f}, {5, -0.1f}, {2, 0.0f}};
  Begin();
  FirstPlayerController& p = player();
  TipManager* tips = Tips();
  for (const auto& c : cases) {
    SetRunStat("stat_hp_regeneration", c.regeneration);
    SetRunStat("stat_max_hp", 40);
    p.Init();
    // Ten below the maximum, so the whole heal of 4 counts and the text reads +4.
    p.CurrentStats.health = 30;
    const long long shown = tips->TextsShown();
    EventHelper::DispatchOnHealingEffect(4);
    EXPECT_EQ(p.CurrentStats.health, 34);
    ASSERT_FALSE(AudioManager::Instance()->QueuedSounds().empty());
    // A reference into the queue: it is valid as long as no further sound is added, so the case
    // reads it before the next heal.
    const AudioManager::SoundsToPlay& heard = AudioManager::Instance()->QueuedSounds().back();
    EXPECT_FLOAT_EQ(heard.VolumeMod, c.volume) << c.regeneration;
    EXPECT_FLOAT_EQ(heard.PitchRand, 0.1f);
    EXPECT_FLOAT_EQ(p.GetHealDB(), c.volume);
    EXPECT_EQ(tips->TextsShown(), shown + 1);
    ASSERT_GT(tips->HealthPoolSize(), 0);
    engine::Text* newest = tips->PoolText(TipType::Health, tips->HealthPoolSize() - 1);
    EXPECT_EQ(newest->text(), "+4");
    EXPECT_EQ(newest->color(), (engine::Color{0, 1, 0, 1}));
  }
}

TEST_F(PlayerTest, TheAttractionRadiusFollowsPickupRangeWithAFloor) {
  Begin();
  FirstPlayerController& p = player();
  // The radius is 150 x (1 + range / 100): 100 doubles it to 300 and -50 halves it to 75. With -90
  // it would be 15, and with -300 negative, so both stop at 30.
  const std::pair<int, float> cases[] = {{0, 150.0f}, {100, 300.0f}, {-50, 75.0f}, {-90, 30.0f}, {-300, 30.0f}};
  for (const auto& [range, radius] : cases) {
    RunData::Effects.SetInt("pickup_range", range);
    p.Init();
    // The area hands out its collider as the base type, and the radius belongs to the circle.
    auto* circle = dynamic_cast<engine::CircleCollider2D*>(p.ItemAttractArea->Collider());
    ASSERT_NE(circle, nullptr);
    EXPECT_FLOAT_EQ(circle->radius(), radius) << range;
  }
}

TEST_F(PlayerTest, AtFullHealthConsumablesWaitInRangeUntilAHitPullsThemIn) {
  Begin();
  FirstPlayerController& p = player();
  // Full health is the condition: a player missing health would pull the food in at once.
  SetHealth(20, 20);
  PickupBase* food = nullptr;
  PickupBase* coin = nullptr;
  engine::Collider2D& foodCollider = MakePickup(PickupType::Food, &food);
  engine::Collider2D& coinCollider = MakePickup(PickupType::Gold, &coin);
  engine::Collider2D& stone = *engine::GameObject::Create("Stone")->AddComponent<engine::CircleCollider2D>();

  p.ItemAttractArea->OnEnter.Invoke(foodCollider);  // through the relay, as physics reports it
  p.OnItemAttractAreaEntered(coinCollider);
  p.OnItemAttractAreaEntered(stone);  // no pickup: nothing
  EXPECT_EQ(food->AttractedBy.get(), nullptr);
  EXPECT_EQ(coin->AttractedBy.get(), p.transform());  // coins always come
  EXPECT_EQ(p.ConsumablesInRange(), (std::vector<PickupView*>{food}));

  // Leaving the area takes the food off the waiting list, so a later hit would not pull it. It
  // enters again for the next check.
  p.OnItemAttractAreaExited(foodCollider);
  EXPECT_TRUE(p.ConsumablesInRange().empty());
  p.OnItemAttractAreaEntered(foodCollider);
  // Health falls to 19 of 20, and the hit itself sends the waiting food on its way without a new
  // area report.
  EXPECT_EQ(p.TakeDamage(1, nullptr, false, false, nullptr, 1.0f, false), 1);
  EXPECT_EQ(food->AttractedBy.get(), p.transform());
  EXPECT_EQ(p.ConsumablesInRange().size(), 1u);  // still listed until collected

  int collected = 0;
  food->OnPickup.Add([&](PickupBase*) { ++collected; });
  // The inner area collects it and takes it off the list, so no pointer to a pooled pickup stays
  // behind.
  p.ItemPickupArea->OnEnter.Invoke(foodCollider);
  EXPECT_EQ(collected, 1);
  EXPECT_TRUE(food->Collected());
  EXPECT_TRUE(p.ConsumablesInRange().empty());
}

// The pickups live in their wave's cache scene: a held one may be gone.
TEST_F(PlayerTest, AHeldConsumableThatWasDestroyedIsPassedOver) {
  Begin();
  FirstPlayerController& p = player();
  SetHealth(20, 20);
  PickupBase* kept = nullptr;
  PickupBase* gone = nullptr;
  engine::Collider2D& keptCollider = MakePickup(PickupType::Food, &kept);
  engine::Collider2D& goneCollider = MakePickup(PickupType::Box, &gone);
  // The one to be destroyed enters first, so the kept pickup is reached after passing over it.
  p.OnItemAttractAreaEntered(goneCollider);
  p.OnItemAttractAreaEntered(keptCollider);
  kept->transform()->SetPosition({900, 900, 0});  // out of the pickup area's reach
  engine::Destroy(gone->gameObject());
  // The destruction takes effect during this step; the references held by the player then read as
  // gone.
  Step();
  EXPECT_EQ(p.ConsumablesInRange(), (std::vector<PickupView*>{kept}));
  EXPECT_EQ(p.TakeDamage(2, nullptr, false, false, nullptr, 1.0f, false), 2);
  EXPECT_EQ(kept->AttractedBy.get(), p.transform());
}

TEST_F(PlayerTest, HitsFeedTheItemsThatReactToThem) {
  Begin();
  FirstPlayerController& p = player();
  // The effect lists store plain pointers to these locals, which is why they are emptied at the
  // end of the test.
  WeaponStats blast;
  blast.damage = 7;
  ItemExplodingEffect exploding;
  exploding.Key = "explode_on_hit";
  exploding.WeaponStats = &blast;
  StatEffect onHit;
  onHit.Key = "stat_armor";
  onHit.value = 3;
  ExtensionsStatic::GetEffect<EffectList<ItemExplodingEffect>>(RunData::Effects, "explode_on_hit")
      ->push_back(&exploding);
  ExtensionsStatic::GetEffect<EffectList<StatEffect>>(RunData::Effects, "temp_stats_on_hit")->push_back(&onHit);
  // Works out the explosion's stats from the list. An effect added without this refresh would have
  // none when the hit comes.
  p.UpdatePlayerStats();
  ASSERT_NE(p.ExplodeOnHitStats(), nullptr);
  combat_test::DeliveryRecorder delivery;
  p.transform()->SetPosition({30, -20, 0});
  SetHealth(50, 50);

  // A hit of 0 takes no health, so it sets off neither the explosion nor the temporary armour.
  EXPECT_EQ(p.TakeDamage(0, nullptr, false, false, nullptr, 1.0f, false), 0);  // nothing taken: nothing fed
  EXPECT_TRUE(delivery.Explosions.empty());
  EXPECT_EQ(p.TakeDamage(4, nullptr, false, false, nullptr, 1.0f, false), 4);
  ASSERT_EQ(delivery.Explosions.size(), 1u);
  const auto& boom = delivery.Explosions[0];
  EXPECT_EQ(boom.effect, &exploding);
  EXPECT_EQ(boom.pos, (Vector2{30, -20}));
  // Compared with the stats the player worked out and not with the raw 7, so scaling by the run's
  // stats may change the number.
  EXPECT_EQ(boom.damage, p.ExplodeOnHitStats()->damage);
  EXPECT_FALSE(boom.is_healing);
  EXPECT_FALSE(boom.hasIgnoreList);
  EXPECT_EQ(TempStats::GetStat("stat_armor"), 3);
  // The lists point at this test's objects: empty them before they go.
  ExtensionsStatic::GetEffect<EffectList<ItemExplodingEffect>>(RunData::Effects, "explode_on_hit")->clear();
  ExtensionsStatic::GetEffect<EffectList<StatEffect>>(RunData::Effects, "temp_stats_on_hit")->clear();
}

TEST_F(PlayerTest, MaximumHealthStaysAtLeastOneWhateverTheCap) {
  Begin();
  FirstPlayerController& p = player();
  struct Case {
    int cap, maxHp, expected;
  };
  // The smaller of cap and stat counts, and the result is raised to 1: a cap of 5 turns 20 into 5,
  // while a cap or a stat of 0 or less gives 1.
  const Case cases[] = {{999999, 20, 20}, {5, 20, 5}, {0, 20, 1}, {-3, 20, 1}, {999999, 0, 1}, {999999, -4, 1}};
  for (const auto& c : cases) {
    RunData::Effects.SetInt("hp_cap", c.cap);
    SetRunStat("stat_max_hp", c.maxHp);
    p.UpdatePlayerStats();
    EXPECT_EQ(p.MaxStats.health, c.expected) << c.cap << " " << c.maxHp;
  }
}

TEST_F(PlayerTest, StatsComeFromTheFinalStats) {
  Begin();
  FirstPlayerController& p = player();
  SetRunStat("stat_speed", 20);
  SetRunStat("stat_armor", 4);
  SetRunStat("stat_dodge", 80);
  RunData::Effects.SetInt("dodge_cap", 60);
  // A refresh is enough for all four stats; no wave start is needed. Speed is a percentage on top
  // of the base, and dodge turns from percent into a fraction.
  p.UpdatePlayerStats();
  EXPECT_EQ(p.MaxStats.speed, 540);  // 1.2 x 450
  EXPECT_EQ(p.CurrentStats.speed, 540);
  EXPECT_EQ(p.CurrentStats.armor, 4);
  EXPECT_FLOAT_EQ(p.CurrentStats.dodge, 0.6f);  // capped
}

TEST_F(PlayerTest, AlienEyesFireEveryThreeSecondsSpreadEvenly) {
  Begin();
  FirstPlayerController& p = player();
  RangedWeaponStats eyeStats;
  ProjectileEffect eyes;
  eyes.Key = "alien_eyes";
  eyes.value = 3;
  eyes.WeaponStats = &eyeStats;
  eyes.AutoTargetEnemy = true;
  // Added before Init, which starts the firing sequence for the wave.
  ExtensionsStatic::GetEffect<EffectList<ProjectileEffect>>(RunData::Effects, "alien_eyes")->push_back(&eyes);
  p.Init();
  combat_test::DeliveryRecorder delivery;
  // Nothing is fired at the start of the wave. The first volley comes at 3 s, so there is none at
  // 2.9 s and one at 3.1 s, and the second falls before 6.1 s.
  StepSeconds(2.9f);
  EXPECT_TRUE(delivery.SpecialProjectiles.empty());
  StepSeconds(0.2f);
  ASSERT_EQ(delivery.SpecialProjectiles.size(), 3u);
  // A full turn shared by three shots: 0, about 2.09 and about 4.19 radians.
  const float third = 2.0f * std::numbers::pi_v<float> / 3.0f;
  for (int i = 0; i < 3; ++i) {
    const auto& shot = delivery.SpecialProjectiles[static_cast<std::size_t>(i)];
    EXPECT_FLOAT_EQ(shot.direction, third * static_cast<float>(i));  // 0 lets the delivery pick at random
    EXPECT_EQ(shot.from.get(), &p);
    EXPECT_TRUE(shot.auto_target_enemy);
    EXPECT_EQ(shot.spawner.get(), match().EntitySpawnerManager.get());
  }
  StepSeconds(3.0f);
  EXPECT_EQ(delivery.SpecialProjectiles.size(), 6u);
  // The end of a wave stops the sequence. Without that a third volley would arrive within the next
  // 3.1 s.
  p.CleanUp();
  StepSeconds(3.1f);
  EXPECT_EQ(delivery.SpecialProjectiles.size(), 6u);
  ExtensionsStatic::GetEffect<EffectList<ProjectileEffect>>(RunData::Effects, "alien_eyes")->clear();
}

TEST_F(PlayerTest, LosingHealthEverySecondBypassesInvincibilityAndOpensNoWindow) {
  Begin();
  FirstPlayerController& p = player();
  SetRunStat("stat_max_hp", 20);
  RunData::Effects.SetInt("lose_hp_per_second", 2);
  p.Init();
  p.Init();  // a second wave start without an end between still runs one sequence
  p.TakeDamage(1, nullptr, true, false, nullptr, 1.0f, false);  // invincible for 0.2 s
  StepSeconds(1.02f);
  // 20 - 1 for the hit - 2 for the first second = 17. Two sequences would have taken 4 a second
  // and left 15. Two more seconds bring it to 13.
  EXPECT_EQ(p.CurrentStats.health, 17);
  StepSeconds(2.0f);
  EXPECT_EQ(p.CurrentStats.health, 13);
  EXPECT_FALSE(p.IsInvincible());
}

TEST_F(PlayerTest, WithARebirthLeftDeathWaitsForTheContinuationAndRebirthRestoresThePlayer) {
  Begin();
  FirstPlayerController& p = player();
  // With a rebirth left the player hands its death to the onPlayerWillDie event as a continuation
  // and does not complete it itself.
  RunData::RebirthNumber = 1;
  // The services' stand-in would finish the death at once; this test plays the page.
  if (MainService* services = MainService::Instance())
    EventHelper::onPlayerWillDie.Remove(services, &MainService::ShowPlayerRebirthPage);
  // Keeps the continuation without running it, as a page would that waits for the player's choice.
  EventHelper::Continuation finish;
  auto token = EventHelper::onPlayerWillDie.Add([&finish](EventHelper::Continuation die) { finish = die; });
  p.transform()->SetPosition({120, -40, 0});
  // Takes all the health at once. The last argument passes any open window, so the hit can't be
  // refused.
  p.TakeDamage(p.CurrentStats.health, nullptr, false, false, nullptr, 1.0f, true);
  // Removed before the checks: a failing ASSERT leaves the test, and the static event would keep a
  // lambda pointing at a local that no longer exists.
  EventHelper::onPlayerWillDie.Remove(token);
  EXPECT_TRUE(p.IsDead);
  ASSERT_TRUE(finish);
  // The player counts as dead, but its death animation and the end of the run wait for the
  // continuation, which this test never calls.
  EXPECT_FALSE(p.GetAnimator()->IsInState("Death"));
  EXPECT_EQ(GameManager::matchState(), MatchState::Playing);  // the run goes on for now

  // Takes the place of the continuation: the player stands at the origin with full health and is
  // protected for 2 s. The checks at 1.9 s and 2.05 s lie on either side of that.
  p.Rebirth();
  EXPECT_FALSE(p.IsDead);
  EXPECT_TRUE(p.CanMove);
  EXPECT_EQ(p.transform()->position(), (Vector3{0, 0, 0}));
  EXPECT_EQ(p.CurrentStats.health, p.MaxStats.health);
  EXPECT_TRUE(p.GetAnimator()->IsInState("idle"));
  EXPECT_TRUE(p.IsInvincible());
  EXPECT_TRUE(p.GetHurtBox()->ColliderIsDisable());
  EXPECT_EQ(p.TakeDamage(5, nullptr, true, false, nullptr, 1.0f, false), 0);
  StepSeconds(1.9f);
  EXPECT_TRUE(p.IsInvincible());
  StepSeconds(0.15f);
  EXPECT_FALSE(p.IsInvincible());
  EXPECT_FALSE(p.GetHurtBox()->ColliderIsDisable());
}

// The hub raises only with subscribers: nobody to offer the rebirth must not
// leave the player dead and the run going.
TEST_F(PlayerTest, WithARebirthLeftButNobodyToOfferItTheDeathCompletesAtOnce) {
  Begin();
  FirstPlayerController& p = player();
  RunData::RebirthNumber = 1;
  std::vector<MatchState> seen;
  // Notes the match state at the moment of the announcement, which tells whether the run had
  // already ended by then.
  p.AddUnitDead([&seen](Unit*) { seen.push_back(GameManager::matchState()); });
  p.TakeDamage(p.CurrentStats.health, nullptr, false, false, nullptr, 1.0f, true);
  EXPECT_TRUE(p.IsDead);
  EXPECT_TRUE(p.GetAnimator()->IsInState("Death"));
  // The list runs from its last entry: this one first, then the match's own
  // handler (attached first), which loses the run.
  EXPECT_EQ(seen, (std::vector<MatchState>{MatchState::Playing}));
  EXPECT_EQ(GameManager::matchState(), MatchState::Finish);
  // Being finished is not enough: the run has to be counted as lost.
  EXPECT_FALSE(match().GameIsWin());
}

TEST_F(PlayerTest, CleanUpStopsThePlayersSequencesOnly) {
  Begin();
  FirstPlayerController& p = player();
  auto* other = engine::GameObject::Create("Other")->AddComponent<FrameCounter>();
  // A coroutine on another object. It must go on counting, which shows that the clean-up stops the
  // player's own sequences and not those of the whole scene.
  other->StartCoroutine(other->Count());
  SetRunStat("stat_max_hp", 20);
  RunData::Effects.SetInt("lose_hp_per_second", 1);
  p.Init();
  // Full health keeps the food on the waiting list, so the clean-up has something to empty.
  SetHealth(20, 20);
  PickupBase* food = nullptr;
  p.OnItemAttractAreaEntered(MakePickup(PickupType::Food, &food));
  // Held until the end of the test, so the player standing still afterwards is due to the clean-up
  // and not to a lack of input.
  input->KeyDown(KeyCode::D);
  Step(2);
  ASSERT_TRUE(p.GetAnimator()->GetBool("Walk"));

  p.CleanUp();
  EXPECT_TRUE(p.CleaningUp());
  EXPECT_FALSE(p.CanMove);
  EXPECT_FALSE(p.GetAnimator()->GetBool("Walk"));
  EXPECT_TRUE(p.ConsumablesInRange().empty());
  EXPECT_EQ(HintRange(), 0.0f);
  const int counted = other->frames;
  StepSeconds(2.0f);
  // Two seconds would have cost 2 health if the sequence were still running.
  EXPECT_EQ(p.CurrentStats.health, 20);  // the lose-health sequence is gone
  EXPECT_EQ(p.Rigidbody()->velocity(), (Vector2{0, 0}));
  EXPECT_GT(other->frames, counted);
  input->KeyUp(KeyCode::D);
}

TEST_F(PlayerTest, EachWaveRebuildsTheWeaponsFromTheRunsCards) {
  Begin();
  FirstPlayerController& p = player();
  RangedWeaponStats gunStats;
  gunStats.coolDown = 30;
  MeleeWeaponStats bladeStats;
  bladeStats.coolDown = 12;
  WeaponCard gun, blade;
  gun.ItemName = "gun";
  gun.AttackType = AttackType::SHOOT;
  gun.Stats = &gunStats;
  blade.ItemName = "blade";
  blade.AttackType = AttackType::SWEEP;
  blade.Stats = &bladeStats;
  // The run's weapon list is static and is about to hold pointers to local cards, so the old list
  // is kept and put back at the end.
  const std::vector<WeaponCard*> before = RunData::Weapons;
  RunData::Weapons = {&gun, &blade};

  // Builds the weapons in the order of the cards, so the same index belongs to the same card in
  // both lists.
  p.ApplyItemEffect();
  ASSERT_EQ(p.CurrentWeapons.size(), 2u);
  EXPECT_EQ(p.CurrentWeapons[0]->WeaponStats, &gun);
  EXPECT_EQ(p.CurrentWeapons[1]->WeaponStats, &blade);
  // A shooting card gets a copy of the ranged template, any other the melee one.
  EXPECT_NE(dynamic_cast<RangeWeapon*>(p.CurrentWeapons[0].get()), nullptr);
  EXPECT_NE(dynamic_cast<MeleeWeapon*>(p.CurrentWeapons[1].get()), nullptr);
  for (const auto& weapon : p.CurrentWeapons) {
    EXPECT_NE(weapon->CurrentStats, nullptr);
    EXPECT_TRUE(weapon->gameObject()->activeSelf());
    EXPECT_EQ(weapon->transform()->parent()->name(), "WeaponContainer");
  }
  // The weapon starts with its card's full cooldown and can't fire right at the start of the wave.
  EXPECT_EQ(p.CurrentWeapons[0]->CurrentCooldown, 30.0f);
  // Laid out on the ring of two.
  EXPECT_NEAR(p.CurrentWeapons[0]->transform()->localPosition().x, -52.0f, 1e-3f);
  EXPECT_NEAR(p.CurrentWeapons[1]->transform()->localPosition().x, 52.0f, 1e-3f);
  EXPECT_NEAR(p.CurrentWeapons[1]->transform()->localPosition().y, -14.0f, 1e-3f);

  // Standing still lets no weapon wait longer than its card's base cooldown.
  p.CurrentWeapons[0]->CurrentCooldown = 100.0f;
  p.CurrentWeapons[1]->CurrentCooldown = 5.0f;
  // Takes the smaller of the two values: 100 is cut to the gun's 30, while the blade's 5 is
  // already below its 12 and stays.
  p.ResetWeaponCD();
  EXPECT_EQ(p.CurrentWeapons[0]->CurrentCooldown, 30.0f);
  EXPECT_EQ(p.CurrentWeapons[1]->CurrentCooldown, 5.0f);

  // Without a melee template the blade gets no weapon; the old weapons go.
  engine::Ref<WeaponBase> old = p.CurrentWeapons[0];
  p.MeleeWeapon = nullptr;
  engine::LogCapture log;
  p.ApplyItemEffect();
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "MeleeWeapon"));
  // The card is skipped with an error in the log and leaves no empty place, so the list is shorter
  // than the run's and holds the gun alone.
  ASSERT_EQ(p.CurrentWeapons.size(), 1u);
  EXPECT_EQ(p.CurrentWeapons[0]->WeaponStats, &gun);
  // Gives the old weapon's destruction time to take effect; the reference then reads as gone.
  StepSeconds(0.1f);
  EXPECT_FALSE(static_cast<bool>(old));
  RunData::Weapons = before;
}

TEST_F(PlayerTest, ThePlayerStepsItsWeaponsFromTheLastToTheFirst) {
  Begin();
  FirstPlayerController& p = player();
  engine::GameObject* shape = engine::GameObject::CreateTemplate("CountingWeapon");
  // Replaces the ranged template, so that ApplyItemEffect makes its copies from the counting
  // weapon.
  p.RangedWeapon = shape->AddComponent<StepCountingWeapon>();
  RangedWeaponStats stats;
  WeaponCard first, second;
  first.Stats = second.Stats = &stats;
  const std::vector<WeaponCard*> before = RunData::Weapons;
  RunData::Weapons = {&first, &second};
  p.ApplyItemEffect();
  ASSERT_EQ(p.CurrentWeapons.size(), 2u);
  // The casts confirm that both cards became copies of the new template; with another type there
  // would be no numbers to compare.
  auto* a = dynamic_cast<StepCountingWeapon*>(p.CurrentWeapons[0].get());
  auto* b = dynamic_cast<StepCountingWeapon*>(p.CurrentWeapons[1].get());
  ASSERT_NE(a, nullptr);
  ASSERT_NE(b, nullptr);
  Step(2);
  // Each frame and each physics step.
  EXPECT_LT(b->lastUpdateStep, a->lastUpdateStep);
  // Shows that a physics step took place at all. A weapon that was not stepped would still have 0
  // and pass the comparison below.
  EXPECT_GT(b->lastFixedUpdateStep, 0);
  EXPECT_LT(b->lastFixedUpdateStep, a->lastFixedUpdateStep);
  // Both cards and their stats end with this test, so the static list must let go of them.
  RunData::Weapons = before;
}

TEST_F(PlayerTest, AppearancePiecesFillTheirSlotsTheEarlierPieceShowing) {
  Begin();
  FirstPlayerController& p = player();
  AppearanceData hat, cap, ghost;
  // Two pieces compete for one slot. The hat comes first in the list, so it must win although the
  // cap has the greater depth.
  hat.Position = cap.Position = "Head";
  hat.Sprite = "Sprites/Hat";
  hat.Depth = 2;
  cap.Sprite = "Sprites/Cap";
  cap.Depth = 5;
  ghost.Position = "Face";
  ghost.Sprite = "Sprites/NoSuchPiece";
  const std::vector<AppearanceData*> before = RunData::AppearanceData;
  RunData::AppearanceData = {&hat, &cap, &ghost};
  // Capturing starts before the pieces are applied, because the missing picture is reported while
  // they are.
  engine::LogCapture log;
  p.ApplyItemEffect();
  engine::SpriteRenderer* head = p.AppeareanceSlot("Head");
  ASSERT_NE(head, nullptr);
  ASSERT_NE(head->sprite(), nullptr);
  EXPECT_EQ(head->sprite(), engine::Sprite::Load("Sprites/Hat"));
  // The depth comes from the piece that shows, so it is the hat's 2 and not the cap's 5.
  EXPECT_EQ(head->sortingOrder(), 2);
  EXPECT_EQ(head->transform()->parent(), p.Body()->transform());
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Sprites/NoSuchPiece"));
  ASSERT_NE(p.AppeareanceSlot("Face"), nullptr);
  // A picture that can't be loaded leaves its slot in place but empty, and the other slots are
  // filled as usual.
  EXPECT_EQ(p.AppeareanceSlot("Face")->sprite(), nullptr);

  RunData::AppearanceData.clear();
  p.ApplyItemEffect();  // the slots stay, emptied
  // Reads through the pointer taken before the second call, which works because the slot's
  // renderer is reused and not made anew.
  EXPECT_EQ(head->sprite(), nullptr);
  RunData::AppearanceData = before;
}

TEST_F(PlayerTest, AStandingStillBonusIsAddedWhileStillAndTakenBackOnTheMove) {
  Begin();
  FirstPlayerController& p = player();
  StatEffect still;
  still.Key = "stat_armor";
  still.value = 5;
  ExtensionsStatic::GetEffect<EffectList<StatEffect>>(RunData::Effects, "temp_stats_while_not_moving")
      ->push_back(&still);
  // No refresh is needed: the player looks at the list while it is being stepped, finds itself
  // standing and adds the bonus.
  Step();
  EXPECT_TRUE(p.NotMovingBonusesApplied());
  EXPECT_EQ(TempStats::GetStat("stat_armor"), 5);
  input->KeyDown(KeyCode::W);
  Step();
  EXPECT_FALSE(p.NotMovingBonusesApplied());
  // Exactly what was added is taken back, so the armour returns to 0 and does not grow with each
  // stop. Standing again gives 5, not 10.
  EXPECT_EQ(TempStats::GetStat("stat_armor"), 0);
  input->KeyUp(KeyCode::W);
  Step();
  EXPECT_EQ(TempStats::GetStat("stat_armor"), 5);
  ExtensionsStatic::GetEffect<EffectList<StatEffect>>(RunData::Effects, "temp_stats_while_not_moving")->clear();
}

TEST_F(PlayerTest, ATemplateWithoutItsInputOrSoundsIsLoggedAndThePlayerStands) {
  Begin();
  engine::GameObject* shape = engine::GameObject::CreateTemplate("BarePlayer");
  shape->AddComponent<engine::Rigidbody2D>();
  shape->AddComponent<engine::CircleCollider2D>();
  shape->AddComponent<FirstPlayerController>();
  // Opened before the copy is made, since the missing parts are reported while it is being set up.
  engine::LogCapture log;
  auto* bare = engine::Instantiate(shape)->GetComponent<FirstPlayerController>();
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "no PlayerInput"));
  for (const char* list : {"HpRegenSounds", "StepSounds", "AlienSounds"}) {
    int lines = 0;
    for (const auto& line : log.Lines())
      if (line.text.find(list) != std::string::npos) ++lines;
    // Each empty sound list is named once, so whoever edits the template learns about all three in
    // one run.
    EXPECT_EQ(lines, 1) << list;
  }
  bare->Init();
  input->KeyDown(KeyCode::D);
  Step();
  // Called by hand because this copy is not the player that the match steps. The key is held, so a
  // velocity of zero shows that the player stands without its input and does not fail.
  bare->OnUpdate();
  EXPECT_EQ(bare->Rigidbody()->velocity(), (Vector2{0, 0}));
  bare->PlayStepSound();  // no clip: nothing, no failure
  input->KeyUp(KeyCode::D);
}

TEST_F(PlayerTest, TheRootStepsThePlayerInEveryStateButFinish) {
  Begin();
  FirstPlayerController& p = player();
  input->KeyDown(KeyCode::D);
  for (MatchState state : {MatchState::Shoping, MatchState::Pause, MatchState::Wait, MatchState::Finish}) {
    CurrentMatchState::Set(state);
    // Set back for each state, or Move would remain from the state before and hide a player that
    // was not stepped.
    p.CurrentMoveState = FirstPlayerController::MoveState::Idle;
    Step();
    // One comparison for both outcomes: Move is expected in the first three states and must be
    // absent in Finish.
    EXPECT_EQ(p.CurrentMoveState == FirstPlayerController::MoveState::Move, state != MatchState::Finish)
        << static_cast<int>(state);
  }
  CurrentMatchState::Set(MatchState::Playing);
  input->KeyUp(KeyCode::D);
}

// The shipped game: its player template loads whole, walks and meets the
// shipped arena's walls, which sit on a layer that meets the player's body.
TEST_F(PlayerTest, TheShippedPlayerLoadsWithoutFaultsAndTheShippedWallsHoldIt) {
  // Points the loader at the game's own resources, and does so before the match starts, since the
  // match loads its templates from there.
  engine::Resources::SetRoot(engine::Resources::DefaultRoot());
  engine::LogCapture log;
  StartMatch(0);
  // The scene's pages are of the interface layer, unknown here: the game's
  // tests check the templates' lines with every layer's types.
  for (const auto& line : log.Lines()) {
    // Finding the text at position 0 means that the line starts with it; such lines are passed
    // over and every other line must not be an error.
    if (line.text.rfind("Template '", 0) != 0) {
      EXPECT_NE(line.level, engine::LogLevel::Error) << line.text;
    }
  }
  FirstPlayerController& p = player();
  ASSERT_NE(p.Body(), nullptr);
  EXPECT_NE(p.Body()->sprite(), nullptr);
  EXPECT_EQ(HintRange(), 0.0f);
  EXPECT_FALSE(p.HpRegenSounds.empty() || p.StepSounds.empty() || p.AlienSounds.empty());
  // Holds if no card was skipped, which means that each one found its template.
  EXPECT_EQ(p.CurrentWeapons.size(), RunData::Weapons.size());
  // The starting pistol: a ranged copy carrying its template's parts, dressed from its card.
  ASSERT_FALSE(p.CurrentWeapons.empty());
  auto* pistol = dynamic_cast<RangeWeapon*>(p.CurrentWeapons[0].get());
  ASSERT_NE(pistol, nullptr);
  ASSERT_NE(pistol->RangedStats, nullptr);
  ASSERT_TRUE(pistol->weaponSprite && pistol->Hitbox && pistol->ShootingBehavior && pistol->RangeCollider);
  EXPECT_EQ(pistol->weaponSprite->sprite(), pistol->WeaponStats->InGameSprite);
  EXPECT_NE(pistol->weaponSprite->sprite(), nullptr);
  // A copy's parts have to point at the copy. A hit box still naming the template's weapon would
  // credit its hits to the wrong object.
  EXPECT_EQ(pistol->Hitbox->From.get(), pistol);
  EXPECT_EQ(pistol->WeaponMuzzleParticles.size(), 2u);
  // The search circle reaches 200 units beyond the weapon's own range.
  EXPECT_FLOAT_EQ(pistol->RangeCollider->radius(), static_cast<float>(pistol->RangedStats->maxRange + 200));
  EXPECT_EQ(pistol->transform()->localPosition(), (Vector3{0, -30, 0}));  // one weapon: below the player
  input->KeyDown(KeyCode::UpArrow);
  StepSeconds(3.0f);  // 1350 units up; the arena's half-height is 600
  EXPECT_TRUE(p.GetAnimator()->IsInState("Run"));
  const float y = p.transform()->position().y;
  // As at the side walls, the body stops before its centre reaches the wall, so y ends between 500
  // and 600.
  EXPECT_LT(y, 600.0f);
  EXPECT_GT(y, 500.0f);
  input->KeyUp(KeyCode::UpArrow);
}

}  // namespace
