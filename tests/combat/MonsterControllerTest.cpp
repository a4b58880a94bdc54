/*
 * Checks an enemy's controller over one life and into the next: contact damage, knockback,
 * animation, hit flash, loss of speed, bonus damage, boosts and death. Each test places the
 * player, then spawns enemies by template name; stats, wave and run effects that shape a life are
 * written before the call that reads them. Rules are mostly checked by calling the controller
 * directly, while whatever depends on time is reached by stepping frames. Init starts another life
 * on the same object, so several tests call it to show what is reset. The wave, the run's effects
 * and the flash material are static or singleton state shared by the enemies of a test.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "EnemyFixture.h"
#include "combat/units/HitBox.h"
#include "combat/units/HurtBox.h"
#include "engine/anim/ArmatureComponent.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/io/Log.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Texture.h"
#include "run_model/content/GameData.h"
#include "run_model/events/EventHelper.h"
#include "run_model/run/RunData.h"
#include "run_model/stats/EffectDictionary.h"
#include "run_model/stats/ExtensionsStatic.h"

namespace combat_test {
namespace {

using engine::Vector2;
using engine::Vector3;

// Short readers for what a player would see of an enemy. They go through its animation player,
// armature and body mesh, so the tests check the visible result and not just the controller's own
// fields.
class MonsterControllerTest : public EnemyTest {
 protected:
  static const std::string& Playing(MonsterController* m) { return m->AnimationPlayer()->lastAnimationName(); }
  static float TimeScale(MonsterController* m) { return m->AnimationPlayer()->timeScale(); }
  // Mirroring is done by the sign of the armature's local x scale: 1 faces right, -1 faces left.
  static float Facing(MonsterController* m) { return m->Armature()->transform()->localScale().x; }
  // Read from the material the mesh holds now. This tells one enemy's flash from another's just
  // because enemies do not share one material instance.
  static float HintRange(MonsterController* m) { return m->BodyMesh()->sharedMaterial()->GetFloat("_hint_range"); }
};

TEST_F(MonsterControllerTest, AContactTouchDealsTheWavesDamageThenTheEnemySlows) {
  PlacePlayer({500, 0, 0});
  stats->Damage = 2;
  stats->DamageIncreaseEachWave = 1.5f;
  RunData::GameWave = 2;  // 1.5 x 2 + 2 = 5
  MonsterController* gnat = Spawn("Gnat", {0, 0, 0});
  // The victim starts 300 away, so the first frame can pass without a touch and its health is
  // still the full 10 before it is moved onto the gnat.
  TestEnemy* victim = Spawn<TestEnemy>("Victim", {0, 300, 0});
  ASSERT_TRUE(gnat && victim);
  EXPECT_EQ(gnat->ContactHitBox()->Damage, 5);
  EXPECT_EQ(gnat->ContactHitBox()->From.get(), gnat);
  Frame();  // first activation: the contact hit box's hits slow the enemy
  EXPECT_EQ(victim->CurrentStats.health, 10);

  victim->transform()->SetPosition(gnat->transform()->position());
  Frame();
  // One touch takes the wave's damage of 5 from 10. The slow-down of the gnat comes from that same
  // hit, which is why both are read after a single frame.
  EXPECT_EQ(victim->CurrentStats.health, 5);
  EXPECT_LT(gnat->DecayingBonusSpeed(), -150.0f);  // -200, decaying by 60 a second
}

TEST_F(MonsterControllerTest, ItsContactHitBoxIsOffWhileKnockbackBeatsWalking) {
  PlacePlayer({1000, 0, 0});
  MonsterController* gnat = Spawn("Gnat");
  // The box lies 5000 away so that it cannot touch anything by itself; the damage is dealt by the
  // direct call below. The push points to -x, against the walk towards the player at +x.
  HitBox* push = MakeHitBox({5000, 0, 0}, 1);
  push->SetKnockBack({-1, 0}, 10.0f);  // 10 x 100 = 1000 per second against a walk of 300
  gnat->TakeDamage(1, push, false, true, nullptr, 1.0f, false);
  gnat->OnFixUpdate();
  EXPECT_TRUE(gnat->ContactHitBox()->ColliderIsDisabled());

  // Compares the collider with the rule itself on each frame, not with a fixed frame number: it is
  // off exactly while the knockback is longer than the movement input. With 90 % kept per frame,
  // 1000 is about 314 after eleven frames and 282 after twelve, so the walk of 300 wins at about
  // the twelfth. The bounds of 5 and 20 leave room for when in the frame the decay is applied.
  int framesOff = 0;
  for (int frame = 0; frame < 120; ++frame) {
    Frame();
    gnat->OnFixUpdate();
    const bool thrown = gnat->GetKnockBackValue().magnitude() > gnat->GetMoveInput().magnitude();
    EXPECT_EQ(gnat->ContactHitBox()->ColliderIsDisabled(), thrown);
    if (!thrown) break;
    ++framesOff;
  }
  EXPECT_GT(framesOff, 5);  // 1000 falls below 300 after a dozen frames of 90 %
  EXPECT_LT(framesOff, 20);
  EXPECT_FALSE(gnat->ContactHitBox()->ColliderIsDisabled());
}

TEST_F(MonsterControllerTest, ItWalksAtTimeScaleTwoFacingItsWayAndIdlesAtItsOwnSpeed) {
  PlacePlayer({0, 0, 0});
  MonsterController* gnat = Spawn("Gnat", {0, 0, 0});
  // The idle speed is read from the enemy because it may lie anywhere from 1 to 2; later checks
  // compare with this value.
  const float idle = gnat->IdlePlaybackSpeed;
  EXPECT_GE(idle, 1.0f);
  EXPECT_LE(idle, 2.0f);
  EXPECT_EQ(Playing(gnat), "Idle");
  EXPECT_EQ(TimeScale(gnat), idle);

  // The rows are run in order on one enemy, and the facing carries over from row to row. Walking
  // up and standing still both expect -1 because the row before them faced left; reordering the
  // rows would change what they prove.
  struct Step {
    Vector2 movement;
    const char* animation;
    float timeScale;  // 0: the enemy's idle speed
    float facing;
    MoveState state;
  };
  // clang-format off
  const Step steps[] = {
      {{3, 1},  "Walk", 2, 1,  MoveState::Move},
      {{-2, 0}, "Walk", 2, -1, MoveState::Move},
      {{0, 4},  "Walk", 2, -1, MoveState::Move},   // straight up keeps the facing
      {{0, 0},  "Idle", 0, -1, MoveState::Idle},
      {{5, 0},  "Walk", 2, 1,  MoveState::Move},
  };
  // clang-format on
  for (const Step& s : steps) {
    SCOPED_TRACE(std::to_string(s.movement.x) + "," + std::to_string(s.movement.y));
    gnat->UpdateAnimation(s.movement);
    EXPECT_EQ(Playing(gnat), s.animation);
    EXPECT_EQ(TimeScale(gnat), s.timeScale == 0 ? idle : s.timeScale);
    EXPECT_EQ(Facing(gnat), s.facing);
    EXPECT_EQ(gnat->CurrentMoveState(), s.state);
  }
}

TEST_F(MonsterControllerTest, OneThatDoesNotMirrorKeepsIdleAndItsFacingWhileItWalks) {
  PlacePlayer({-400, 0, 0});
  MonsterController* statue = Spawn("Statue", {0, 0, 0});
  // The player is to the left, so an enemy that mirrors would end up facing -1 and playing "Walk".
  // The distance check comes first, since an enemy that had not moved would pass the other checks
  // for the wrong reason.
  Frames(30);
  EXPECT_LT(statue->transform()->position().x, -100.0f);  // it did walk
  EXPECT_EQ(Playing(statue), "Idle");
  EXPECT_EQ(Facing(statue), 1.0f);
  EXPECT_EQ(statue->CurrentMoveState(), MoveState::Idle);
}

TEST_F(MonsterControllerTest, TheSkeletonsEventsDriveTheAttackAndAShootEndsInIdle) {
  PlacePlayer({0, 0, 0});
  MonsterController* archer = Spawn("Archer");
  auto* attack = archer->gameObject()->GetComponent<TestAttack>();
  ASSERT_EQ(archer->CurrentAttackBehavior(), attack);
  EXPECT_EQ(attack->heard, (std::vector<std::string>{"Init"}));

  // An idle enemy plays at its own speed of 1 to 2, so the time scale is set to 1 before "Shoot"
  // starts. Then 24 frames, or 0.4 s, are enough for the 0.3 s animation and its events.
  archer->AnimationPlayer()->SetTimeScale(1.0f);
  archer->AnimationPlayer()->Play("Shoot");
  archer->UpdateAnimation({1, 0});  // a shot is not interrupted by walking
  EXPECT_EQ(Playing(archer), "Shoot");
  Frames(24);  // 0.3 s of "Shoot" and a little
  EXPECT_EQ(attack->heard, (std::vector<std::string>{"Init", "StartShoot", "Shoot", "finished:Shoot"}));
  EXPECT_EQ(Playing(archer), "Idle");
  EXPECT_EQ(TimeScale(archer), archer->IdlePlaybackSpeed);

  // Earlier frames may have stepped the attack already, so the test compares with the count so
  // far: one more step while alive, and no more after death.
  const int steps = attack->fixedSteps;
  archer->OnFixUpdate();
  EXPECT_EQ(attack->fixedSteps, steps + 1);
  archer->Die({}, false);
  archer->OnFixUpdate();  // a dead enemy's attack is not stepped
  EXPECT_EQ(attack->fixedSteps, steps + 1);
  Frames(40);
  // "complete" of "Die" is not told to the attack: the enemy was dead.
  EXPECT_EQ(attack->heard.back(), "finished:Shoot");
}

TEST_F(MonsterControllerTest, AHitLightsThisEnemysFlashForATenthOfASecond) {
  PlacePlayer({0, 0, 0});
  MonsterController* hit = Spawn("Gnat", {0, 0, 0});
  // A second enemy of the same template, in the same place, would light up as well if the two
  // shared a material.
  MonsterController* other = Spawn("Gnat", {0, 0, 0});
  engine::MeshRenderer* mesh = hit->BodyMesh();
  ASSERT_NE(mesh, nullptr);
  EXPECT_EQ(mesh->sharedMaterial()->shader(), "Sprites/Flash");
  EXPECT_EQ(mesh->sharedMaterial()->mainTexture(), hit->Armature()->atlasTexture());
  EXPECT_NE(mesh->sharedMaterial()->mainTexture(), nullptr);

  hit->TakeDamage(1, MakeHitBox({5000, 0, 0}, 1), false, true, nullptr, 1.0f, false);
  int lit = 0;
  for (int i = 0; i < 12; ++i) {
    Frame();
    if (HintRange(hit) == 1.0f) ++lit;
    EXPECT_EQ(HintRange(other), 0.0f);
  }
  // Frames of 1/60 s until 0.1 s has passed (the sixth lands about on 0).
  EXPECT_GE(lit, 5);
  EXPECT_LE(lit, 6);
  EXPECT_EQ(HintRange(hit), 0.0f);
  // The catalogue's own material must stay unlit, or an enemy made from it later would begin its
  // life flashing.
  EXPECT_EQ(GameData::Instance()->FlashMaterial->GetFloat("_hint_range"), 0.0f);

  // A life ended while lit starts the next one unlit, with the atlas still on.
  hit->TakeDamage(1, MakeHitBox({5000, 0, 0}, 1), false, true, nullptr, 1.0f, false);
  Frame();
  ASSERT_EQ(HintRange(hit), 1.0f);
  hit->Init();
  EXPECT_EQ(HintRange(hit), 0.0f);
  EXPECT_EQ(mesh->sharedMaterial()->mainTexture(), hit->Armature()->atlasTexture());
}

TEST_F(MonsterControllerTest, DeathCallsTheUnitDeadListLastFirstThenEndsWithItsAnimation) {
  PlacePlayer({0, 0, 0});
  MonsterController* gnat = Spawn("Gnat");
  // Two lists are recorded here. The unit-dead callbacks run inside Die, the last added first, and
  // the dead action waits for the end of the death animation.
  std::vector<std::string> heard;
  gnat->AddUnitDead([&](Unit*) { heard.push_back("loot"); });
  gnat->AddUnitDead([&](Unit*) { heard.push_back("range"); });
  gnat->AddDeadAction([&](Entity*) { heard.push_back("pool"); });
  Frame();
  // Left at 3, the half-second "Die" would be over after 10 frames. The value is set so that the
  // check below shows Die putting the time scale back to 1.
  gnat->AnimationPlayer()->SetTimeScale(3.0f);

  gnat->Die({}, false);
  EXPECT_EQ(heard, (std::vector<std::string>{"range", "loot"}));
  EXPECT_EQ(Playing(gnat), "Die");
  EXPECT_EQ(TimeScale(gnat), 1.0f);
  EXPECT_TRUE(gnat->ContactHitBox()->ColliderIsDisabled());
  EXPECT_TRUE(gnat->GetHurtBox()->ColliderIsDisable());
  gnat->UpdateAnimation({1, 0});  // the dead do not walk
  EXPECT_EQ(Playing(gnat), "Die");

  // "Die" takes 30 frames. After 10 and 15 the count stands at 25, so the pool callback has not
  // run; 10 more make 35 and it has. Had the second Die restarted the animation, the end would
  // fall at frame 40 and the last check would fail.
  Frames(10);
  gnat->Die({}, true);  // the wave's clean-up kills the dying again: nothing runs twice
  EXPECT_EQ(heard, (std::vector<std::string>{"range", "loot"}));
  Frames(15);  // "Die" lasts 0.5 s from the first death
  EXPECT_EQ(heard.size(), 2u);
  EXPECT_TRUE(gnat->gameObject()->activeSelf());
  Frames(10);
  EXPECT_EQ(heard, (std::vector<std::string>{"range", "loot", "pool"}));
  EXPECT_FALSE(gnat->gameObject()->activeSelf());

  // A new life: idle, alive, its contact hit box on again.
  gnat->Init();
  EXPECT_EQ(Playing(gnat), "Idle");
  EXPECT_FALSE(gnat->ContactHitBox()->ColliderIsDisabled());
  EXPECT_TRUE(gnat->gameObject()->activeSelf());
}

TEST_F(MonsterControllerTest, RemoveSpeedTakesItsShareUntilTheFloorIsReached) {
  PlacePlayer({0, 0, 0});
  stats->Speed = 300;
  // Both numbers are percentages of the base speed of 300. A hit takes its whole share while the
  // speed is still above the floor, so the result may end below the floor. With 20 and 50 the
  // floor is 150 and a share is 60: 180 is still above, the next hit gives 120, and further hits
  // change nothing. With 10 and 25 the floor is 225 and the speed stops at 210.
  struct Case {
    int perHit, most;
    std::vector<int> speeds;  // after each hit
  };
  for (const Case& c : {Case{20, 50, {240, 180, 120, 120}}, Case{0, 50, {300, 300}}, Case{10, 25, {270, 240, 210, 210}},
                        Case{50, 100, {150, 0, 0}}}) {
    SCOPED_TRACE(std::to_string(c.perHit) + "/" + std::to_string(c.most));
    // The pair is written in place in the run's effects, so each case replaces the numbers of the
    // one before.
    auto pair = ExtensionsStatic::GetEffect<EffectPair>(RunData::Effects, "remove_speed");
    (*pair) = {c.perHit, c.most};
    MonsterController* gnat = Spawn("Gnat");
    for (int expected : c.speeds) {
      gnat->OnHurt();
      EXPECT_EQ(gnat->CurrentStats.speed, expected);
    }
    // The loss belongs to one life; Init brings back the full speed.
    gnat->Init();
    EXPECT_EQ(gnat->CurrentStats.speed, 300);
  }
}

TEST_F(MonsterControllerTest, GiantCriticalDamageAddsAShareOfTheHealthLeft) {
  PlacePlayer({0, 0, 0});
  stats->Health = 200;
  MonsterController* gnat = Spawn("Gnat");
  // The bonus is a percentage of the health left, divided by a number that grows with the wave,
  // and is cut to a whole number before it is added to the value. At wave 49 the divisor 4.65 is a
  // fifth of the factor 23.25, so 100 / 4.65 = 21.5 adds 21 to 10.
  struct Case {
    int giant, wave, value;
    bool armor, crit;
    int expected;
  };
  // clang-format off
  const Case cases[] = {
      {50, 0,  10, false, true,  110},  // 0.5 x 200 / max(1, 0)
      {50, 0,  10, false, false, 10},   // only critical hits
      {0,  0,  10, false, true,  10},
      {50, 49, 10, false, true,  31},   // endless factor 23.25: 100 / 4.65 cut to 21
      {1,  0,  10, false, true,  12},
  };
  // clang-format on
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.giant) + " at wave " + std::to_string(c.wave));
    RunData::Effects.SetInt("giant_crit_damage", c.giant);
    RunData::GameWave = c.wave;
    // Working out the damage takes no health, so one gnat with 200 can serve all the cases.
    EXPECT_EQ(gnat->GetDamageValue(c.value, c.armor, c.crit), c.expected);
    EXPECT_FLOAT_EQ(gnat->GetGiantFactor(), static_cast<float>(c.giant) * 0.01f);
  }

  // Through the damage chain: armour 0, a certain critical hit of 10 at x1.
  RunData::Effects.SetInt("giant_crit_damage", 50);
  RunData::GameWave = 0;
  HitBox* crit = MakeHitBox({5000, 0, 0}, 10);
  // A chance above 1 makes the critical hit certain, so no random draw has to be scripted. The
  // result is 10 x 1 + 100 = 110, which leaves 90 of 200.
  crit->Crit_chance = 2.0f;
  crit->Crit_damage = 1.0f;
  EXPECT_EQ(gnat->TakeDamage(10, crit, false, true, nullptr, 1.0f, false), 110);
  EXPECT_EQ(gnat->CurrentStats.health, 90);
}

TEST_F(MonsterControllerTest, BoostsStatsAndMaterials) {
  PlacePlayer({0, 0, 0});
  stats->Damage = 4;
  MonsterController* gnat = Spawn("Gnat");
  EXPECT_TRUE(gnat->TheEnemyCanBeBoosted());
  // The middle argument raises damage by a share: 4 x 1.5 = 6. The contact hit box keeps a damage
  // number of its own, so it has to be updated along with the stats.
  gnat->UpdateStats(0.0f, 0.5f, 0.0f);
  EXPECT_EQ(gnat->CurrentStats.damage, 6);
  EXPECT_EQ(gnat->ContactHitBox()->Damage, 6);

  gnat->SetBoosted();
  EXPECT_FALSE(gnat->TheEnemyCanBeBoosted());
  const auto& material = gnat->BodyMesh()->sharedMaterial();
  EXPECT_EQ(material->shader(), "Sprites/Outline");
  EXPECT_EQ(material->mainTexture(), gnat->Armature()->atlasTexture());

  gnat->Init();  // a new life: no boost, the flash material, the plain damage
  EXPECT_TRUE(gnat->TheEnemyCanBeBoosted());
  EXPECT_EQ(gnat->BodyMesh()->sharedMaterial()->shader(), "Sprites/Flash");
  EXPECT_EQ(gnat->ContactHitBox()->Damage, 4);

  // Being boosted and showing the outline are separate: with this flag off the enemy still counts
  // as boosted but keeps the flash shader.
  gnat->CanSwitchToOutLineShader = false;
  gnat->SetBoosted();
  EXPECT_TRUE(gnat->IsBoosted);
  EXPECT_EQ(gnat->BodyMesh()->sharedMaterial()->shader(), "Sprites/Flash");
  gnat->CanBeBoosted = false;
  // Init clears the boost, so the refusal checked next comes from CanBeBoosted, which a new life
  // does not reset.
  gnat->Init();
  EXPECT_FALSE(gnat->TheEnemyCanBeBoosted());
}

TEST_F(MonsterControllerTest, AMaterialThatDidNotLoadLeavesTheBodysOwn) {
  PlacePlayer({0, 0, 0});
  GameData::Instance()->FlashMaterial = nullptr;
  engine::LogCapture log;
  MonsterController* first = Spawn("Gnat");
  // The second gnat is there to show that the error is logged once for the template and not once
  // per enemy.
  MonsterController* second = Spawn("Gnat");
  EXPECT_EQ(first->BodyMesh()->sharedMaterial()->shader(), "Sprites/Default");
  EXPECT_EQ(second->BodyMesh()->sharedMaterial()->shader(), "Sprites/Default");
  std::vector<std::string> errors;
  for (const auto& line : log.Lines())
    if (line.level == engine::LogLevel::Error) errors.push_back(line.text);
  EXPECT_EQ(errors, (std::vector<std::string>{"MonsterController 'Gnat': Singletons/GameData: FlashMaterial did not "
                                              "load; the body keeps its material"}));
}

// Templates the skeleton, movement or contact hit box of which is missing:
// one line each, and the enemy still works in its reduced way.
TEST_F(MonsterControllerTest, BrokenTemplatesAreToldOnceAndTheirDeathEndsAtOnce) {
  PlacePlayer({300, 0, 0});
  struct Case {
    const char* name;
    std::vector<std::string> lines;
  };
  const Case cases[] = {
      {"Husk",
       {"MonsterController 'Husk': no movement behaviour; it stands",
        "MonsterController 'Husk': no contact HitBox; it deals no contact damage",
        "MonsterController 'Husk': no armature; its death ends at once"}},
      {"NoDieGnat",
       {"MonsterController 'NoDieGnat': armature \"Armatures/NoDie\" has no \"Die\" animation; its death ends at "
        "once"}},
      {"SilentGnat",
       {"MonsterController 'SilentGnat': the \"Die\" animation of armature \"Armatures/SilentDie\" has no "
        "\"DeathAniamtionFinished\" event; its death ends at once"}},
  };
  // Two enemies are spawned for each template while the log holds one set of lines. No frame is
  // stepped after Die, so the dead action and the switch to inactive must happen within that call.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    engine::LogCapture log;
    MonsterController* first = Spawn(c.name);
    MonsterController* second = Spawn(c.name);
    ASSERT_TRUE(first && second);
    std::vector<std::string> lines;
    for (const auto& line : log.Lines())
      if (line.level == engine::LogLevel::Error) lines.push_back(line.text);
    EXPECT_EQ(lines, c.lines);
    EXPECT_FALSE(first->DiesByAnimation());

    int pooled = 0;
    first->AddDeadAction([&](Entity*) { ++pooled; });
    first->Die({}, false);
    EXPECT_EQ(pooled, 1);
    EXPECT_FALSE(first->gameObject()->activeSelf());
    second->Die({}, false);
  }

  // The husk stands and its touch hurts no one.
  MonsterController* husk = Spawn("Husk", {0, 0, 0});
  TestEnemy* victim = Spawn<TestEnemy>("Victim", {0, 0, 0});
  // The player stands 300 away, so an enemy able to walk would have left x = 0 in these frames.
  // The victim shares the husk's place and would have lost health to a contact hit box.
  Frames(20);
  EXPECT_EQ(husk->transform()->position().x, 0.0f);
  EXPECT_EQ(victim->CurrentStats.health, 10);
}

}  // namespace
}  // namespace combat_test

namespace combat_test {
namespace {

using engine::Vector2;

TEST_F(MonsterControllerTest, ASummonAskedByItsAttackGoesToTheHub) {
  PlacePlayer({0, 0, 0});
  MonsterController* gnat = Spawn("Gnat");
  std::vector<std::pair<UnitStats*, Vector2>> asked;
  // The callback holds a reference to the local vector, while the event is static and outlives the
  // test; the token must be removed before the function returns.
  auto token = EventHelper::onWantedToSpawnAnEnemy.Add([&](UnitStats* s, Vector2 at) { asked.emplace_back(s, at); });
  gnat->OnAttackBehaviorWantedToSpawnAnEnemy(stats.get(), {120, -40});
  EventHelper::onWantedToSpawnAnEnemy.Remove(token);
  ASSERT_EQ(asked.size(), 1u);
  EXPECT_EQ(asked[0].first, stats.get());
  EXPECT_EQ(asked[0].second.x, 120.0f);
  EXPECT_EQ(asked[0].second.y, -40.0f);
}

}  // namespace
}  // namespace combat_test
