#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CombatTestSupport.h"
#include "combat/enemies/MonsterController.h"
#include "combat/enemies/Neutral.h"
#include "combat/units/AttackBehavior.h"
#include "engine/time/Engine.h"

namespace combat_test {

// An attack that records what the enemy asks of it.
class TestAttack : public AttackBehavior {
 public:
  std::vector<std::string> heard;
  int fixedSteps = 0;
  void Init(MonsterController* parent) override {
    AttackBehavior::Init(parent);
    heard.push_back("Init");
  }
  void OnFixUpdate() override { ++fixedSteps; }
  void StartShoot() override { heard.push_back("StartShoot"); }
  void Shoot() override { heard.push_back("Shoot"); }
  void AnimationFinished(std::string anim_name) override { heard.push_back("finished:" + anim_name); }
};

// The enemies' fixtures (tests/fixtures/enemies): "Gnat" is a whole enemy
// (body, hurt box, contact hit box, skeleton, follower), "Statue" one that
// does not mirror, "Archer" one with an attack, "Husk" one with nothing but
// a body and a hurt box, "NoDieGnat" and "SilentGnat" skeletons without a
// "Die" or without its end event, "Stump" a tree and "Victim" a unit on the
// player's hurt-box layer. Contact hit boxes (13) meet only the player's hurt
// boxes (10); test hit boxes (0) meet the enemies' (12) and trees' (21).
class EnemyTest : public CombatTest {
 protected:
  static constexpr int kPlayerBody = 8, kPlayerHurt = 10, kEnemyBody = 11, kEnemyHurt = 12, kEnemyHit = 13,
                       kTreeBody = 20, kTreeHurt = 21;

  void SetUp() override;

  // A copy of `Templates/<name>` at `at`, given `stats` and its Init.
  template <class T = MonsterController>
  T* Spawn(const std::string& name, engine::Vector3 at = {});
  // The player's root at `at`, as the match sets it.
  engine::GameObject* PlacePlayer(engine::Vector3 at);
  // A frame: the units step (the stand-in spawner), physics, animation.
  static void Frame() { engine::Engine::Step(kFrame); }
  static void Frames(int n) {
    for (int i = 0; i < n; ++i) Frame();
  }

  engine::GameObject* player = nullptr;
};

}  // namespace combat_test
